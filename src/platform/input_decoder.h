#pragma once
// Terminal input bytes -> the program's key codes and mouse presses.
//
// A pure decoder: bytes go in with feed(), events come out of next(), which
// is told how long it has been since the last byte arrived. A lone ESC, or
// the start of a sequence that never completes, is only decided once that
// time reaches the escape delay, so tests need no clock.
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace suntally {

// A key as one terminal sends it (from its terminfo entry).
struct KeySequence {
    std::string bytes;
    int key = 0;
};

class InputDecoder {
public:
    // escapeDelayMs: how long a lone ESC waits for more; utf8: the terminal
    // sends UTF-8 (else single Latin-1 bytes). terminalKeys: the running
    // terminal's own sequences, which win over the built-in decoding (the
    // Linux console's ESC TAB is Shift-TAB, not ESC and TAB); only
    // sequences that begin with ESC and go on are taken, so that a single
    // byte such as DEL keeps its meaning.
    explicit InputDecoder(int escapeDelayMs = 25, bool utf8 = true,
                          const std::vector<KeySequence>& terminalKeys = {});

    void feed(std::string_view bytes) { buffer_.append(bytes); }
    // The next event, if one is complete. Mouse events carry the terminal
    // cell of the press (0-based) in column and row.
    bool next(InputEvent& event, int msSinceLastByte);
    // Bytes that wait for more (an unfinished sequence or lone ESC).
    bool pending() const { return !buffer_.empty(); }
    int escapeDelay() const { return escapeDelay_; }

    // The delay from ESCDELAY when it holds a number of milliseconds, else 25.
    static int escapeDelayFrom(const char* value);

private:
    enum class Result { event, skip, incomplete };
    Result decode(InputEvent& event, std::size_t& used) const;
    Result decodeEscape(InputEvent& event, std::size_t& used) const;
    Result decodeCsi(InputEvent& event, std::size_t& used) const;
    Result decodeSs3(InputEvent& event, std::size_t& used) const;
    Result decodeText(InputEvent& event, std::size_t& used) const;
    Result decodeTerminalKey(InputEvent& event, std::size_t& used) const;

    std::string buffer_;
    std::vector<KeySequence> terminalKeys_;
    int escapeDelay_;
    bool utf8_;
};

}  // namespace suntally
