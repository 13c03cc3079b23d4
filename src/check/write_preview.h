// What a clone write will change in the receiver, told from the image last read from it: a
// summary line, the differences one a line, and the channel check's findings on what is sent.
#pragma once

#include "check/channel_check.h"
#include "image/image.h"

#include <optional>
#include <string>
#include <vector>

namespace de120 {

struct WritePreview {
    bool haveReceiverImage = false; // an earlier read to compare with
    bool identical = false;         // the receiver holds exactly what is sent
    // "37 channels change in banks 2 and 5; Set mode: Scan Resume changed; 2 search-band limits
    // change." or "No earlier read of the VR-120: what it holds now is not known."
    std::string summary;
    std::vector<std::string> differences; // as the compare window lists them
    std::vector<Finding> findings;        // of the image sent
};

// received: the newest image read from the receiver, if any; sent: what the write sends. Every
// text in English, or worded through translator.
WritePreview PreviewWrite(const std::optional<Image>& received, const Image& sent,
                          const Translator& translator = {});

// "banks 2 and 5", "bank 0", "banks 1, 3 and 7".
std::string BankListText(const std::vector<int>& banks, const Translator& translator = {});

} // namespace de120
