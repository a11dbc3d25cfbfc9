// The input decoder on any bytes, arriving in pieces with any time between
// them. Input: one byte of settings (bit 0: the terminal sends UTF-8), then
// pieces, each one byte of length (low four bits) and one byte of
// milliseconds since the byte before, followed by that many bytes.
//
// Checked on every event: a key code of the PC keyboard, or a press of the
// left, right or middle button at a cell a mouse report can name. And two
// ways of feeding the same bytes give the same events while no escape delay
// runs out: all at once, and piece by piece with the time of each piece cut
// below the delay.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_decoder.h"
#include "platform/key_codes.h"

using namespace suntally;

namespace {

constexpr int escapeDelayMs = 25;

struct Piece {
    std::string_view bytes;
    int ms;
};

// The codes a PC keyboard gives: characters and control codes 1-255, and
// 256 x the scan code of a key without a character.
const std::set<int>& pcKeys() {
    static const std::set<int> codes = [] {
        std::set<int> s;
        for (int c = 1; c < 256; ++c) s.insert(c);
        for (int k : {keys::f1, keys::f2, keys::f3, keys::f4, keys::f5, keys::f6, keys::f7, keys::f8, keys::f9,
                      keys::f10, keys::f11, keys::f12, keys::up, keys::down, keys::left, keys::right, keys::home,
                      keys::end, keys::pageUp, keys::pageDown, keys::insert, keys::del, keys::shiftTab,
                      keys::ctrlLeft, keys::ctrlRight, keys::ctrlHome, keys::ctrlEnd})
            s.insert(k);
        // Shift, Ctrl and Alt with F1-F10 (scan codes 84-113) and F11, F12
        // (135-140).
        for (int scan = 84; scan <= 113; ++scan) s.insert(256 * scan);
        for (int scan = 135; scan <= 140; ++scan) s.insert(256 * scan);
        // Ctrl+Up, Down, PgUp, PgDn, Ins, Del; Alt+Home, Up, PgUp, Left,
        // Right, End, Down, PgDn, Ins, Del.
        for (int scan : {0x8D, 0x91, 0x84, 0x76, 0x92, 0x93, 0x97, 0x98, 0x99, 0x9B, 0x9D, 0x9F, 0xA0, 0xA1,
                         0xA2, 0xA3})
            s.insert(256 * scan);
        for (char letter = 'A'; letter <= 'Z'; ++letter) s.insert(keys::altLetter(letter));
        return s;
    }();
    return codes;
}

void checkEvent(const InputEvent& e) {
    if (e.kind == InputEvent::Kind::key) {
        if (!pcKeys().count(e.key)) std::abort();
        return;
    }
    if (e.button < 0 || e.button > 2) std::abort();
    // A mouse report names a cell from 1 in a byte (X10, 33 for 1) or in
    // decimal digits (SGR); the decoder counts from 0 and leaves cells off
    // the screen to the platform.
    if (e.column < -33 || e.row < -33 || e.column >= 100000 || e.row >= 100000) std::abort();
}

bool sameEvent(const InputEvent& a, const InputEvent& b) {
    if (a.kind != b.kind) return false;
    if (a.kind == InputEvent::Kind::key) return a.key == b.key;
    return a.button == b.button && a.column == b.column && a.row == b.row;
}

// Takes every event that is ready after msSinceLastByte.
void drain(InputDecoder& decoder, int msSinceLastByte, std::vector<InputEvent>& events) {
    InputEvent e;
    while (decoder.next(e, msSinceLastByte)) {
        checkEvent(e);
        events.push_back(e);
        if (events.size() > 100000) std::abort();  // more events than bytes
    }
}

// Once the delay has passed after the last byte, nothing may wait.
void finish(InputDecoder& decoder, std::vector<InputEvent>& events) {
    drain(decoder, escapeDelayMs, events);
    if (decoder.pending()) std::abort();
}

// A control sequence that runs past 40 bytes is dropped as soon as that many
// are in, so where such a run is cut decides what it gives.
bool holdsOverlongSequence(std::string_view bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] != 27 || bytes[i + 1] != '[') continue;
        std::size_t j = i + 2;
        while (j < bytes.size() && bytes[j] >= 0x20 && bytes[j] <= 0x3F) ++j;
        if (j - i > 40) return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const bool utf8 = data[0] & 1;
    std::vector<Piece> pieces;
    std::string all;
    for (std::size_t at = 1; at + 1 < size;) {
        const std::size_t length = data[at] & 15;
        const int ms = data[at + 1];
        at += 2;
        const std::size_t n = length < size - at ? length : size - at;
        pieces.push_back({std::string_view(reinterpret_cast<const char*>(data + at), n), ms});
        all.append(pieces.back().bytes);
        at += n;
    }

    // As the terminal platform sees it: each piece, then the time until it
    // asks again.
    {
        InputDecoder decoder(escapeDelayMs, utf8);
        std::vector<InputEvent> events;
        for (const Piece& piece : pieces) {
            decoder.feed(piece.bytes);
            drain(decoder, piece.ms, events);
        }
        finish(decoder, events);
        if (events.size() > all.size()) std::abort();
    }

    // All at once against piece by piece, no delay running out between.
    InputDecoder whole(escapeDelayMs, utf8), split(escapeDelayMs, utf8);
    std::vector<InputEvent> wholeEvents, splitEvents;
    whole.feed(all);
    drain(whole, 0, wholeEvents);
    for (const Piece& piece : pieces) {
        split.feed(piece.bytes);
        drain(split, piece.ms % escapeDelayMs, splitEvents);
    }
    finish(whole, wholeEvents);
    finish(split, splitEvents);
    if (holdsOverlongSequence(all)) return 0;
    if (wholeEvents.size() != splitEvents.size()) std::abort();
    for (std::size_t i = 0; i < wholeEvents.size(); ++i)
        if (!sameEvent(wholeEvents[i], splitEvents[i])) std::abort();
    return 0;
}
