#pragma once
// The selection given on the command line: `all`, `none`, or a list of entity
// indices and ranges such as `0,2,5-7` (commas or blanks between them).
#include <cstddef>
#include <string>
#include <vector>

class EntityManager;

struct SelectionRequest {
    enum class Kind { All, None, List } kind = Kind::All;
    std::vector<std::size_t> indices;  // Kind::List, in the order given
};

// False with the reason in *error when text is none of the forms above.
bool ParseSelection(const std::string& text, SelectionRequest* request, std::string* error);

// Selects what the request names and nothing else; false with the reason in
// *error (and the selection unchanged) when an index names no entity.
bool ApplySelection(const SelectionRequest& request, EntityManager& drawing, std::string* error);
