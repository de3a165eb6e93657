#pragma once
// A small streaming JSON writer: objects and arrays are opened and closed in
// order, commas and indentation are its business. Floats are written as the
// shortest text that reads back as exactly the same float; a value that is no
// finite number, which JSON cannot hold, is written as null.
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

class JsonWriter {
  public:
    explicit JsonWriter(std::ostream& out) : m_out(out) {}

    // An inline container is written on one line, with everything inside it.
    JsonWriter& BeginObject(bool inlined = false);
    JsonWriter& EndObject();
    JsonWriter& BeginArray(bool inlined = false);
    JsonWriter& EndArray();

    JsonWriter& Key(std::string_view key);  // inside an object, before each value
    JsonWriter& String(std::string_view utf8);
    JsonWriter& Integer(std::int64_t value);
    JsonWriter& Float(float value);
    // The shortest text that reads back as exactly this double.
    JsonWriter& Double(double value);
    JsonWriter& Bool(bool value);
    JsonWriter& Null();

  private:
    struct Level {
        bool inlined = false;
        bool empty = true;
    };
    void BeforeValue();
    void Begin(char bracket, bool inlined);
    void End(char bracket);
    void NewLine();
    void WriteString(std::string_view utf8);

    std::ostream& m_out;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
};
