/*
 * Pins the exact bytes that ToWire gives and FromWire takes, spelled as hex. A record goes both
 * ways, lengths beyond the limit or the data must throw, and a component with synced fields must
 * write only its changes.
 */
#include "engine/net/NetworkComponent.h"
#include "engine/net/Wire.h"
#include "support/Hex.h"
#include "support/TestPeer.h"

namespace qs {
namespace {

enum class Narrow : std::uint8_t { Three = 3 };
enum class Wide { Two = 2 };

struct Parcel {
    MaybeText label;
    MaybeList<bool> seals;
    Narrow narrow = Narrow::Three;
    Wide wide = Wide::Two;
};
QS_RECORD(Parcel, label, seals, narrow, wide)

TEST(Wire, TellsAbsentFromEmpty) {
    // A text starts with its length plus one in two bytes, so "abc" gives 04 00 and absent gives
    // 00 00. A list starts with a four-byte count, where FF FF FF FF is absent.
    const std::pair<Shared<Parcel>, const char*> cases[] = {
        {nullptr, "00"},
        {Shared<Parcel>::New(), "01 00 00 FF FF FF FF 03 02 00 00 00"},
        {Shared<Parcel>::New("", std::vector<bool>{}), "01 01 00 00 00 00 00 03 02 00 00 00"},
        {Shared<Parcel>::New("abc", std::vector{true, false}),
         "01 04 00 61 62 63 02 00 00 00 01 00 03 02 00 00 00"},
    };
    for (const auto& [parcel, bytes] : cases) {
        EXPECT_EQ(ToHex(ToWire(parcel)), bytes);
        EXPECT_EQ(ToHex(ToWire(FromWire<Shared<Parcel>>(FromHex(bytes)))), bytes);
    }
}

TEST(Wire, RefusesWhatCannotBe) {
    const std::string longest(32767, 'a');
    EXPECT_EQ(FromWire<std::string>(ToWire(longest)), longest);
    EXPECT_THROW(ToWire(longest + "a"), WireError);
    // 01 80 announces 32768 bytes and all of them follow, so only the length limit can refuse
    // this.
    EXPECT_THROW(FromWire<std::string>(FromHex("01 80") + longest + "a"), WireError);
    EXPECT_THROW(FromWire<std::string>(FromHex("03 00 C0 80")), WireError);
    EXPECT_THROW(FromWire<std::string>(FromHex("04 00 61")), WireError);
    EXPECT_THROW(FromWire<std::vector<bool>>(FromHex("FF FF FF 7F 01")), WireError);
    // The count here is -2: other negative counts than -1 read as absent too.
    EXPECT_TRUE(FromWire<MaybeList<int>>(FromHex("FE FF FF FF")).IsAbsent());
}

TEST(Wire, ADeltaHoldsTwoMasksAndOnlyWhatChanged) {
    struct Counter : NetworkComponent {
        Synced<bool> open{*this, true};
        Synced<int> count{*this};
    } counter;
    counter.open = true;
    counter.count = 5;
    Writer delta;
    EXPECT_TRUE(counter.WriteDelta(delta));
    // `open` was already true, so assigning true marks nothing. Only bit 1, for `count`, is set in
    // the second mask.
    EXPECT_EQ(ToHex(delta.Bytes()), "00 00 00 00 00 00 00 00 02 00 00 00 00 00 00 00 05 00 00 00");
    EXPECT_FALSE(counter.WriteDelta(delta));
}

}  // namespace
}  // namespace qs
