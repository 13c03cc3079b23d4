// The channels' normal form, computed on the records themselves: what a rebuild of the channel
// grid from an image and its write-back leave in the image, without the grid's texts.
//
// An in-use channel keeps its frequency digits, its label and its mode and preference bits;
// bits 3 and 4 of its flag byte are cleared and its step-fraction bits keep only the three
// fractions the codec knows. A channel not in use becomes the empty form (FF FF FF FF, a label
// of six spaces). Records whose digits are not decimal take the codec's text path, so the result
// is the same in every case.
#pragma once

#include "image/image.h"

#include <cstdint>

namespace de120 {

// Whether the 4-byte channel record at record is in use as the grid shows it: its frequency
// text has a non-zero number value.
bool RecordInUse(const std::uint8_t* record);

// Channels in use among the 640 records starting at records (the image's first 2560 bytes).
int CountRecordsInUse(const std::uint8_t* records);

// The image with every channel in its normal form; the bytes past the labels never change.
Image ChannelsInNormalForm(Image mem);

} // namespace de120
