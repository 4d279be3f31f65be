/*
 * Tests the two layers that bytes pass through: frames cut out of a stream, and fields read from a
 * frame's body. FrameDecoder is fed pieces and asked for frames until it has none, and it must
 * refuse an overlong body and keep its buffer small. The Wire tests go on to damaged bodies, where
 * a short or false field mostly ends in defaults, while a bad compressed string throws.
 */
#include "protocol/codec.h"
#include "protocol/compression.h"
#include "protocol/fixtures/fixture.h"
#include "protocol/packets/table_talk.h"
#include "protocol/packets/web_tunnel.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

// The header is the body's length in four bytes, the command in two, then three single bytes. The
// length leaves the header out: one 32-bit number gives 4, an empty body 0.
TEST(Frame, HasANineByteHeader) {
    EXPECT_EQ(encodeFrame(encode(SendFace{0x01020304})), bytes("x00000004 x2007 x01 x00 x04 x01020304"));
    EXPECT_EQ(encodeFrame({Command{0xFFFE}, "", 0xFF}), bytes("x00000000 xfffe xff x00 x04"));
}

TEST(FrameDecoder, JoinsPiecesOfAnySize) {
    const std::vector<Frame> sent{
        {Command::SendChat, "hello"}, {Command::HeatBeatReq}, {Command{0xFFFE}, "x", 200, 3, 5}};
    std::string stream;
    for (const Frame& frame : sent) stream += encodeFrame(frame);

    // Goes from single bytes to the whole stream at once. A piece may complete several frames or
    // none, so the decoder is drained after each feed.
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameDecoder decoder;
        std::vector<Frame> received;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            decoder.feed(stream.substr(at, piece));
            while (auto frame = decoder.next()) received.push_back(*frame);
        }
        EXPECT_EQ(received, sent) << piece;
    }
}

TEST(FrameDecoder, RefusesALongBodyAtItsHeader) {
    for (const std::string length : {"i0x100001", "xffffffff"}) {
        FrameDecoder decoder;
        // The second header comes without a body, so the refusal has to rest on the length alone.
        // The full-sized frame before it must still come out first.
        decoder.feed(encodeFrame({Command::SendChat, std::string(kMaxBodySize, 'a')}) + bytes(length + " s1 b1 b0 b4"));
        EXPECT_TRUE(decoder.next());
        EXPECT_THROW(decoder.next(), ProtocolError);
    }
    EXPECT_THROW(encodeFrame({Command::SendChat, std::string(kMaxBodySize + 1, 'a')}), ProtocolError);

    // A decoder may take less than the protocol allows, never more.
    FrameDecoder small(100);
    small.feed(encodeFrame({Command::SendChat, std::string(100, 'a')}) + bytes("i101 s1 b1 b0 b4"));
    EXPECT_TRUE(small.next());
    EXPECT_THROW(small.next(), ProtocolError);
    FrameDecoder raised(100);
    // Raising the limit past kMaxBodySize has no effect beyond it: a body of one byte too many is
    // still refused.
    raised.limitBodies(kMaxBodySize + 1);
    raised.feed(bytes("i0x100001 s1 b1 b0 b4"));
    EXPECT_THROW(raised.next(), ProtocolError);
}

TEST(FrameDecoder, HoldsNoMoreRoomThanTheFrameOnItsWayNeedsAndGivesItBackOnceTaken) {
    const std::string stream = encodeFrame({Command::SendChat, std::string(kMaxBodySize, 'a')});
    FrameDecoder decoder;
    std::size_t most = 0;
    // Feeds everything but the last byte, so that no frame is complete while the room held is
    // measured.
    for (std::size_t at = 0; at + 1 < stream.size(); at += 4096) {
        decoder.feed(stream.substr(at, std::min<std::size_t>(4096, stream.size() - 1 - at)));
        EXPECT_FALSE(decoder.next());
        most = std::max(most, decoder.held());
    }
    // Doubling would have taken two mebibytes for the last piece.
    EXPECT_LT(most, stream.size() + 64);
    EXPECT_GE(most, stream.size() - 1);
    decoder.feed(stream.substr(stream.size() - 1));
    EXPECT_TRUE(decoder.next());
    EXPECT_EQ(decoder.held(), 0u);

    // After a burst of whole frames, the start of the next keeps little more room than its own bytes.
    const std::string start = encodeFrame({Command::SendChat, std::string(500, 'a')}).substr(0, 100);
    decoder.feed(stream + stream + start);
    EXPECT_TRUE(decoder.next());
    EXPECT_TRUE(decoder.next());
    EXPECT_FALSE(decoder.next());
    // The start is 100 of a frame's 509 bytes, so at most 200 may be held, although two of the
    // largest frames went through just before.
    EXPECT_LE(decoder.held(), 2 * start.size());
    decoder.feed(encodeFrame({Command::SendChat, std::string(500, 'a')}).substr(100));
    EXPECT_EQ(decoder.next()->body, std::string(500, 'a'));
}

TEST(Wire, AFieldThatIsCutShortEndsTheBody) {
    // After the byte 0xff, read as -1, three bytes are left for a field of four. It takes its
    // fallback 8, and the next byte takes 9 instead of picking up the bytes left over.
    const std::string body = bytes("xff x000001");
    WireReader reader(body);
    int first = 0, second = 0, third = 0;
    reader.byte(first, 0).int32(second, 8).byte(third, 9);
    EXPECT_EQ((std::vector{first, second, third}), (std::vector{-1, 8, 9}));

    // A text shorter than its stated length is dropped whole: 3 claimed and two there give "", not
    // "ab".
    EXPECT_EQ(decode<SendChat>(bytes("i3 x6162")).iChatInfo, "");
    EXPECT_EQ(decode<SendChat>(bytes("i-1 x6162")).iChatInfo, "");
}

TEST(Wire, AListThatClaimsMoreThanItsBodyHoldsEndsWithTheBody) {
    // A throw's list of targets says two thousand million and brings one.
    const auto thrown = decode<UserProp>(bytes("i1 i7 i50 x7fffffff i8 i2 i0"));
    ASSERT_EQ(thrown.data.size(), 1U);
    EXPECT_EQ(thrown.data[0].tagmid, UserId{8});
    EXPECT_EQ(thrown.data[0].pid, 2);
    EXPECT_TRUE(decode<UserProp>(bytes("i1 i7 i50 i-5")).data.empty());
}

TEST(Wire, ANumberTooLargeForItsFieldKeepsItsSign) {
    WireWriter writer;
    // Both are held at the ends of the 32-bit range. Keeping just the low 32 bits would turn
    // 5,000,000,000 into 705,032,704.
    Coins fortune = 5'000'000'000, debt = -fortune;
    writer.int32(fortune).int32(debt);
    EXPECT_EQ(writer.take(), bytes("x7fffffff x80000000"));
}

TEST(Wire, CompressedStringsAreCheckedAndMayBePlain) {
    const auto replyWith = [](const std::string& data) {
        return decode<PhpResponse>(bytes("i0x10001 b1 i" + std::to_string(data.size())) + data).data;
    };
    // Exactly kMaxInflatedSize characters and still a valid, empty array, so one more space fails
    // on size alone.
    const std::string longest = "[" + std::string(kMaxInflatedSize - 2, ' ') + "]";
    EXPECT_TRUE(replyWith(deflateText(longest)).isArray());
    EXPECT_THROW(replyWith(deflateText(longest + " ")), ProtocolError);
    EXPECT_THROW(replyWith(deflateText("[1,2,3]").substr(0, 6)), ProtocolError);
    // A bare number is valid JSON but comes back as null, as a body without any data does.
    EXPECT_TRUE(replyWith(deflateText("42")).isNull());
    EXPECT_TRUE(decode<PhpResponse>(bytes("i0x10001")).data.isNull());
    EXPECT_EQ(decode<PhpResponse>(bytes("i0x10001 b0 '[7]'")).data[0].asInt(), 7);
}

} // namespace
} // namespace mj
