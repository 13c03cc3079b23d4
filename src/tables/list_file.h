// Lists in the own layout or CHIRP's as spreadsheets save them: UTF-16 with a byte-order mark
// (Excel's "Unicode Text", some database exports), and the own layout's columns separated by tabs
// instead of commas. The own import reads them as it reads the same list written in UTF-8 with
// commas: the text handed to it transcoded to UTF-8, and a tab-separated own layout written with
// commas. Any other file reaches the own import byte for byte as it is.
#pragma once

#include "files/csv_format.h"

#include <memory>
#include <string>
#include <string_view>

namespace de120 {

// The bytes of source as the own import takes them. Transcoding starts after the UTF-16
// byte-order mark (FF FE or FE FF); the tabs of the own layout's header (ReadChannelTable's
// separator a tab, IsOwnLayoutHeader true) and of the lines after it become commas, with a
// field's enclosing quotes taken off as a spreadsheet writes them ("a ""b""" -> a "b"), a decimal
// comma of the frequency column made a point; each line stays one line.
class SpreadsheetListSource : public CsvByteSource {
  public:
    explicit SpreadsheetListSource(CsvByteSource& source, std::size_t chunk = kCsvChunkBytes);
    ~SpreadsheetListSource() override;
    std::size_t read(char* to, std::size_t max) override;
    bool restart() override;

  private:
    struct State;
    CsvByteSource& source_;
    std::size_t chunk_;
    std::unique_ptr<State> state_;
};

// The list in the file at path as ReadCsvListFile reads it, through SpreadsheetListSource.
Result<CsvList> ReadListFile(const std::string& path, int firstRow = 1);

// The same for bytes held whole.
CsvList ReadListBytes(std::string_view bytes, int firstRow = 1, std::size_t chunk = kCsvChunkBytes);

} // namespace de120
