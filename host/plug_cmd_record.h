#pragma once
// The command protocol between the host and its plug-ins: the records the host
// passes to Tarvo3PlugMain, declared once for both sides. Their layouts are
// fixed: the static_asserts pin every offset.
#include <cstddef>
#include <cstdint>

struct PlugCmdRecord {
    std::int32_t nCmd;     // command code
    std::int32_t nResult;  // written by commands 2 and 21 only
    void* pData;           // command-specific block, owned by the host
};
static_assert(offsetof(PlugCmdRecord, nCmd) == 0);
static_assert(offsetof(PlugCmdRecord, nResult) == 4);
static_assert(offsetof(PlugCmdRecord, pData) == 8);
static_assert(sizeof(PlugCmdRecord) == 16);

// Command 11's block. The plug-in writes the two leading numbers and the two
// texts (UTF-16, each with its NUL within its capacity) and no other byte.
struct PlugMenuBlock {
    static constexpr int kTextCapacity = 100;  // code units, NUL included

    std::int32_t nMenuCount;
    std::int32_t nItemCount;
    std::uint8_t reservedAfterCounts[76];
    char16_t szMenuName[kTextCapacity];
    std::uint8_t reservedAfterMenuName[3800];
    char16_t szItemName[kTextCapacity];
};
static_assert(offsetof(PlugMenuBlock, nMenuCount) == 0);
static_assert(offsetof(PlugMenuBlock, nItemCount) == 4);
static_assert(offsetof(PlugMenuBlock, szMenuName) == 84);
static_assert(offsetof(PlugMenuBlock, szItemName) == 4084);
static_assert(sizeof(PlugMenuBlock) == 4284);

// Command 1's buffer, in code units.
constexpr int kPlugNameCapacity = 200;

// Command codes of the protocol.
enum PlugCommand : std::int32_t {
    kPlugCmdName = 1,
    kPlugCmdNumber = 2,
    kPlugCmdMenu = 11,
    kPlugCmdIdle = 12,
    kPlugCmdRunItem = 20,
    kPlugCmdItemAvailable = 21,
};

// Returns 0 when the command was handled, 1 when not (or record is null).
extern "C" int Tarvo3PlugMain(PlugCmdRecord* record);
