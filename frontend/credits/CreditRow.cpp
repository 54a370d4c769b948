/*
 * Turns the credits section of the text table into a vertical list and maps it to the screen.
 * Reading lays the rows out once; after that only the scroll position changes, and placing
 * refreshes the screen positions of the rows in the window. Rows outside it keep older positions,
 * so drawing has to use the same view test with the same scroll.
 */
#include "frontend/credits/CreditRow.h"

#include "frontend/credits/CreditsTextKeys.h"
#include "shell/ini/IniFile.h"

#include <cstdio>

namespace {

constexpr uint8_t kMissingRowCount = 255;

}  // namespace

std::vector<CreditRow> ReadCreditRows(IniFile* texts)
{
    std::vector<CreditRow> rows;
    if (!texts) return rows;
    uint8_t count = kMissingRowCount;
    texts->GetUInt8(kCreditsSection, "NROW", count, kMissingRowCount);
    // With the count missing this tries ROW00 to ROW254; a gap in the numbering is skipped and
    // does not end the list.
    for (int i = 0; i < count; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "ROW%02d", i);
        const char* value = texts->GetValue(kCreditsSection, key);
        CreditRowText parsed;
        if (!value || !ParseCreditRowText(value, parsed)) continue;
        CreditRow row;
        row.kind = parsed.kind;
        row.text = parsed.content;  // a picture's texture name until the texture is loaded
        row.width = parsed.width;
        row.size = parsed.size;
        rows.push_back(row);
    }
    LayOutCreditRows(rows);
    return rows;
}

void LayOutCreditRows(std::vector<CreditRow>& rows)
{
    float y = 0.0f;
    for (CreditRow& row : rows) {
        row.y = y;
        // A text row, a gap of size 35 and another text row get y 0, 20 and 55.
        y += row.kind == kCreditRowText ? kCreditTextAdvance : row.size;
    }
}

bool CreditRowInView(const CreditRow& row, float scroll)
{
    // Both tests are strict: at scroll -340 row 0 only touches the window's bottom edge and is not
    // yet in view.
    return row.y + row.size > scroll && row.y < scroll + kCreditWindowHeight;
}

void PlaceCreditRows(std::vector<CreditRow>& rows, float scroll)
{
    for (CreditRow& row : rows) {
        if (!CreditRowInView(row, scroll)) continue;
        row.screenY = row.y - scroll + kCreditWindowTop;
        if (row.kind == kCreditRowPicture)
            MakeScreenQuad(row.quad, kCreditPictureCentreX - row.width / 2, row.screenY,
                           kCreditPictureCentreX + row.width / 2, row.screenY + row.size, false);
    }
}

bool CreditRowsPassed(const std::vector<CreditRow>& rows, float scroll)
{
    if (rows.empty()) return true;
    const CreditRow& last = rows.back();
    return last.y + last.size < scroll;
}
