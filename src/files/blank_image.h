// The image File > New starts from.
#pragma once

#include "image/image.h"

namespace de120 {

// Every channel in its empty form (FF FF FF FF, a label of six spaces); every other byte 0. The
// receiver's factory values of the set-mode options and the search-band memories are not known,
// so they are all zero: on the set-mode dialog the first entry of every list.
Image BlankImage();

} // namespace de120
