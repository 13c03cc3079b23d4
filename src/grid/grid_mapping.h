// Mapping between the channel grid and the memory image.
#pragma once

#include "grid/grid_data.h"
#include "image/image.h"

#include <cstddef>
#include <string>

namespace de120 {

// "Bank b - m" for grid row r (1..640).
std::string RowLabel(int row);
// Bank and channel of a grid row 1..640.
inline int RowBank(int row) {
    return (row - 1) / 64;
}
inline int RowMemnumber(int row) {
    return (row - 1) % 64;
}

// A channel is in use when its Freq cell has a non-zero number value.
bool RowInUse(const GridData& grid, int row);

// The first channel row (1..640) whose cells differ between two grids, 0 when none does.
int FirstChangedRow(const GridData& before, const GridData& after);

// Empties the grid and puts back the headers, row labels, widths, heights and alignments.
void ResetGrid(GridData& grid);
// Rebuilds the grid from the image.
void ImageToGrid(GridData& grid, const Image& mem);
// Writes the grid's channel rows into the image. Does nothing unless data has been loaded
// (an empty grid never overwrites the all-zero image).
void GridToImage(const GridData& grid, Image& mem, bool dataLoaded);
// One channel row alone: rebuilt from the image (emptied first, as a rebuild empties every row),
// and written into the image as GridToImage writes it.
void RowFromImage(GridData& grid, const Image& mem, int row);
void RowToImage(const GridData& grid, Image& mem, int row);
// The grid row (1..640) whose record or label holds image offset, or 0 for any other offset.
int RowOfOffset(std::size_t offset);

} // namespace de120
