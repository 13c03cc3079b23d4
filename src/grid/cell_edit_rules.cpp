/*
 * Decides which editor a grid cell opens, which typed characters it takes and where a navigation
 * key leads. A typed character passes FilterKey first; the box text that results goes through
 * TextBoxChanged into the grid. Apart from the constant item lists nothing is kept between calls:
 * grid, box text and caret come in as arguments, and the answer goes back to the caller, who acts
 * on it.
 */
#include "grid/cell_edit_rules.h"

#include "image/channel_codec.h"
#include "image/freq_rules.h"
#include "image/number_value.h"

#include <algorithm>

namespace de120 {

EditorKind EditorFor(int row, int col) {
    if (row < 1 || row >= kGridRows) return EditorKind::None;
    if (col == ColTag || col == ColFreq) return EditorKind::Text;
    if (col == ColMode || col == ColPref) return EditorKind::List;
    return EditorKind::None;
}

int TextMaxLength(int col) {
    return col == ColFreq ? 10 : 0;
}

const std::vector<std::string>& ListItems(int col) {
    static const std::vector<std::string> modes{"NFM", "WFM", "AM"};
    static const std::vector<std::string> prefs{"Off", "On"};
    static const std::vector<std::string> none;
    if (col == ColMode) return modes;
    if (col == ColPref) return prefs;
    return none;
}

char FilterKey(int col, char c, std::string_view boxText) {
    if (col == ColTag) {
        if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
        if (std::string_view(" ()*+-/").find(c) != std::string_view::npos) return c;
        return 0;
    }
    if (col == ColFreq) {
        if (c >= '0' && c <= '9') return c;
        if (c == '.' && boxText.find('.') == std::string_view::npos) return c;
        return 0;
    }
    return 0;
}

// The whole MHz part is weighed first, and a text without a point is judged by that alone. Zeros
// past the fifth decimal lose nothing, so 146.520000 gives false and 146.520005 gives true.
bool FreqBeyondCell(std::string_view boxText) {
    const auto point = boxText.find('.');
    if (NumberValue(boxText.substr(0, point)) > kMaxWholeMHz) return true;
    if (point == std::string_view::npos) return false;
    std::string_view decimals = boxText.substr(point + 1);
    // Decimals end at a second point: 146.52.1 is judged on 52.
    decimals = decimals.substr(0, decimals.find('.'));
    return decimals.size() > 5 &&
           decimals.substr(5).find_first_not_of('0') != std::string_view::npos;
}

BoxText TextBoxChanged(GridData& grid, int row, int col, std::string t, int caret) {
    BoxText box;
    if (col == ColFreq) {
        // Cell by cell, not as a batch: a batch tells the view that every cell changed, and this
        // runs on every keystroke.
        if (grid.cell(row, ColMode).empty()) {
            // Only a row without a mode gets these defaults, so a mode already chosen and its Pref
            // survive retyping the frequency.
            grid.setCell(row, ColMode, "NFM");
            grid.setCell(row, ColPref, "Off");
        }
        grid.setCell(row, col, FormatFreq(t));
        box.text = std::move(t);
        box.caret = caret;
        return box;
    }
    if (col == ColTag && t.size() > kTagLength) {
        t.resize(kTagLength);
        box.changed = true;
        // A caret at 8 moves to 6, the new end; one inside the kept part stays.
        caret = std::min(caret, static_cast<int>(kTagLength));
    }
    grid.setCell(row, col, t);
    box.text = std::move(t);
    box.caret = caret;
    return box;
}

NavMove Navigate(NavKey key, int row, int col, int caret, int textLength) {
    const int lastRow = kGridRows - 1;
    // Starts as handled and staying put, so a key at the grid's edge is used up and leads back to
    // the same cell.
    NavMove m{true, row, col, false};
    switch (key) {
    case NavKey::Tab:
        if (col < ColPref) {
            m.col = col + 1;
        } else {
            m.col = ColTag;
            // Tab from Pref of the last row returns to Tag of that same row.
            if (row != lastRow) m.row = row + 1;
        }
        break;
    case NavKey::BackTab:
        if (col > ColTag) {
            m.col = col - 1;
        } else {
            m.col = ColPref;
            if (row != 1) m.row = row - 1;
        }
        break;
    case NavKey::Up:
        if (row != 1) m.row = row - 1;
        break;
    case NavKey::Down:
    case NavKey::Enter:
        m.clearBox = true;
        if (row != lastRow) m.row = row + 1;
        break;
    case NavKey::Right:
        // Before the end of the text the empty answer leaves the key to the box. At the end of
        // Freq the key is handled but the cell stays.
        if (caret != textLength) return {};
        if (col == ColTag) m.col = ColFreq;
        break;
    case NavKey::Left:
        if (caret != 0) return {};
        if (col > ColTag) m.col = col - 1;
        break;
    }
    return m;
}

} // namespace de120
