/*
 * Reads a scene's character map and cell size, and answers questions about its cells. The
 * constructor turns the rows round so that a row's index is its y; At, CentreOf and CellsWithin
 * all count on that. Faulty rows and rectangles are reported through the Data element that holds
 * them.
 */
#include "engine/scene/FloorPlan.h"

#include <algorithm>

#include "engine/core/Data.h"

namespace engine {
namespace {

constexpr std::size_t MaxSide = 512;

struct CellRange {
    Cell low;
    Cell high;

    bool Contains(Cell cell) const {
        return cell.x >= low.x && cell.x <= high.x && cell.y >= low.y && cell.y <= high.y;
    }
};

CellRange ReadRectangle(const Data& data, const CellRange& whole) {
    const auto corners = data.Items(4);
    const CellRange read{{corners[0].Int(), corners[1].Int()}, {corners[2].Int(), corners[3].Int()}};
    // The last test holds only when low does not exceed high on either axis: [3, 1, 2, 4] fails
    // it, since 3 > 2. Equal corners are fine and give a single cell.
    if (!whole.Contains(read.low) || !whole.Contains(read.high) || !read.Contains(read.low)) {
        data.Fail("expected the lower and then the upper corner of a rectangle inside the floor plan");
    }
    return read;
}

/// A cell holds one byte, so a letter written in several would push the rest of its row aside.
void RefuseLongLetters(const Data& row) {
    const std::string& text = row.Text();
    const auto isLong = [](char letter) { return (static_cast<unsigned char>(letter) & 0x80U) != 0; };
    const auto first = std::ranges::find_if(text, isLong);
    if (first != text.end()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 letter, so this finds where the letter ends
        // and the message can quote it whole. In "abé" the é starts at index 2 and is reported at
        // column 3.
        const auto end = std::find_if(
            first + 1, text.end(), [](char letter) { return (static_cast<unsigned char>(letter) & 0xC0U) != 0x80U; });
        row.Fail(fmt::format("expected characters of one byte each, found \"{}\" at column {}",
                             std::string_view{first, end}, first - text.begin() + 1));
    }
}

} // namespace

FloorPlan::FloorPlan(const Data& scene) {
    if (const Data* size = scene.Find("cellSize")) {
        cellSize = size->Float();
        if (cellSize <= 0.0f) {
            size->Expected("a number above 0");
        }
        // Points into the scene's data, so it may be used only while that data exists.
        cellSizeGiven = size;
    }
    if (const Data* plan = scene.Find("plan")) {
        for (const Data& row : plan->Items()) {
            // Tested before the row is added, so 512 rows pass and the next one fails.
            if (row.Text().size() > MaxSide || rows.size() == MaxSide) {
                row.Fail(fmt::format("expected a floor plan of at most {0} by {0} cells", MaxSide));
            }
            RefuseLongLetters(row);
            rows.push_back(row.Text());
            width = std::max(width, static_cast<int>(row.Text().size()));
        }
        // The file lists the top row first, while y = 0 is the last row.
        std::ranges::reverse(rows);
    }
}

char FloorPlan::At(Cell cell) const {
    // A negative coordinate becomes a huge unsigned number, so the comparisons with the sizes
    // below refuse it as well and it reads as blank.
    const auto x = static_cast<std::size_t>(cell.x);
    const auto y = static_cast<std::size_t>(cell.y);
    return y < rows.size() && x < rows[y].size() ? rows[y][x] : ' ';
}

glm::vec3 FloorPlan::CentreOf(Cell cell) const {
    // Half a cell is added before scaling: cell (2, 0) with a cell size of 2 has its centre at (5,
    // 0, 1).
    return glm::vec3{static_cast<float>(cell.x) + 0.5f, 0.0f, static_cast<float>(cell.y) + 0.5f} * cellSize;
}

std::vector<Cell> FloorPlan::CellsWithin(const Data* rectangles) const {
    // Without a plan the upper corner is (-1, -1), so this range contains no cell and every given
    // rectangle is refused.
    const CellRange whole{{0, 0}, {Width() - 1, Height() - 1}};
    std::vector<CellRange> areas;
    if (!rectangles) {
        areas.push_back(whole);
    } else if (!rectangles->Items().empty() && rectangles->Items().front().Is(Data::Kind::List)) {
        for (const Data& rectangle : rectangles->Items()) {
            areas.push_back(ReadRectangle(rectangle, whole));
        }
    } else {
        areas.push_back(ReadRectangle(*rectangles, whole));
    }

    std::vector<Cell> cells;
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) {
            // Testing cell by cell lists a cell once even where rectangles overlap.
            if (std::ranges::any_of(areas, [=](const CellRange& area) { return area.Contains({x, y}); })) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

} // namespace engine
