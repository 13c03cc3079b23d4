// Channel lists in the layout of the common multi-radio programmer's CSV files: a header naming
// the columns (Location, Name, Frequency, ..., Mode, ..., Skip, ...) and one record per channel,
// fields as RFC 4180 writes them. Import yields the same CsvList as the own layout, so both go
// into the grid by MergeCsvList. Texts are single-byte like every core text: the caller decodes
// the file's bytes with DecodeCsvText first; export encodes to UTF-8.
#pragma once

#include "files/csv_format.h"
#include "grid/grid_data.h"

#include <string>
#include <string_view>
#include <vector>

namespace de120 {

inline constexpr std::string_view kChirpHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

enum class CsvLayout { Own, Chirp };

// The layout of decoded import text: Chirp when the fields of its first line include both
// Location and Frequency (ASCII case ignored, blanks around names ignored), else Own.
CsvLayout DetectCsvLayout(std::string_view text);

// Parses decoded text in this layout. Location (decimal digits, blanks around allowed, 0 to 639)
// counts channels from firstRow (1 for a whole image: row = Location + 1); a record is skipped
// when its Location is not such a number or names a row past 640; when its Frequency is 0, not a
// number, 1300 MHz or more, or in a blocked range; or when its Mode is none of FM, NFM, WFM, AM,
// NAM (a missing Mode column reads as FM). A text without Location and Frequency columns skips
// every record after its first line.
CsvList ParseChirpList(std::string_view text, int firstRow = 1);

// ParseChirpList in pieces: each piece holds whole records (cut after a record's line end
// outside quotes, never between the CR and LF of one); the first piece begins with the header.
class ChirpListParser {
  public:
    explicit ChirpListParser(int firstRow = 1);
    void parse(std::string_view records, CsvList& list);
    // A record too long to hold counts as skipped (or, first, as a header naming no column).
    void skipRecord(CsvList& list);

  private:
    int firstRow_;
    bool header_ = false;
    int location_ = -1, name_ = -1, frequency_ = -1, mode_ = -1, skip_ = -1;
    std::vector<std::string> fields_;
};

// Either layout, as DetectCsvLayout tells (firstRow for the Chirp layout only).
CsvList ParseAnyCsvList(std::string_view text, int firstRow = 1);

// The whole export text in this layout: UTF-8, CR LF line ends, the 21-column header, then one
// line per channel in use in grid order.
std::string ExportChirpText(const GridData& grid);

// Writes it to path atomically.
Status ExportChirpFile(const GridData& grid, const std::string& path);

} // namespace de120
