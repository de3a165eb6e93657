/*
 * Reads a selection from text and applies it to a drawing in two separate steps. ParseSelection
 * checks only the form, since it knows no drawing; ApplySelection then compares the indices with
 * the entity count before it changes anything.
 */
#include "tarvo3/selection.h"

#include "kernel/document.h"
#include "tarvo3/whole_number.h"

bool ParseSelection(const std::string& text, SelectionRequest* request, std::string* error) {
    *request = {};
    // The reset request already has Kind::All. The word must be the whole text: in "all,1" it is
    // read as an index and refused.
    if (text == "all") return true;
    if (text == "none") {
        request->kind = SelectionRequest::Kind::None;
        return true;
    }
    request->kind = SelectionRequest::Kind::List;
    std::string item;
    // Ends the item collected so far and empties it for the next. An empty item is accepted, so
    // "1, 2" with both comma and blank works.
    auto finishItem = [&]() {
        if (item.empty()) return true;
        const auto dash = item.find('-');
        std::size_t first = 0, last = 0;
        // A single index is treated as a range of one: 3 gives first and last 3. A reversed range
        // such as 5-2 fails.
        const bool ok = dash == std::string::npos
                            ? ParseWholeText(item, &first) && (last = first, true)
                            : ParseWholeText(item.substr(0, dash), &first) &&
                                  ParseWholeText(item.substr(dash + 1), &last) && first <= last;
        // The difference is taken only when first <= last is known, so it cannot wrap below zero.
        // The limit bounds how many indices one item can add.
        if (!ok || last - first > 1000000) {
            *error = "\"" + item + "\" is no entity index or range (such as 3 or 2-5)";
            return false;
        }
        for (std::size_t i = first; i <= last; ++i) request->indices.push_back(i);
        item.clear();
        return true;
    };
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\t') {
            if (!finishItem()) return false;
        } else {
            item += c;
        }
    }
    if (!finishItem()) return false;
    // Reached by an empty text or one of separators only, such as ",".
    if (request->indices.empty()) {
        *error = "give all, none, or entity indices such as 0,2,5-7";
        return false;
    }
    return true;
}

bool ApplySelection(const SelectionRequest& request, EntityManager& drawing, std::string* error) {
    for (std::size_t i : request.indices) {
        if (i >= drawing.Count()) {
            *error = "entity " + std::to_string(i) + " does not exist (the drawing has " +
                     std::to_string(drawing.Count()) + " entities" +
                     (drawing.Count() ? ", 0 to " + std::to_string(drawing.Count() - 1) : "") + ")";
            return false;
        }
    }
    switch (request.kind) {
        case SelectionRequest::Kind::All:
            drawing.SelectAll();
            break;
        case SelectionRequest::Kind::None:
            drawing.ClearSelection();
            break;
        case SelectionRequest::Kind::List:
            // Cleared first, so that entities selected earlier do not remain beside the listed
            // ones.
            drawing.ClearSelection();
            for (std::size_t i : request.indices) drawing.SetSelected(i, true);
            break;
    }
    return true;
}
