#include "platform/input_decoder.h"

#include <cstdlib>
#include <vector>

#include "platform/cp437.h"
#include "platform/key_codes.h"

namespace suntally {

namespace {

InputEvent keyEvent(int code) {
    InputEvent e;
    e.kind = InputEvent::Kind::key;
    e.key = code;
    return e;
}

// A navigation or function key with the modifiers of an xterm sequence
// (parameter 2 = 1 + shift 1 + alt 2 + ctrl 4). Shift gives the plain key,
// as on the PC; the codes are those of the PC keyboard.
enum Named { kUp, kDown, kRight, kLeft, kHome, kEnd, kPgUp, kPgDn, kIns, kDel, kF1 };

int namedKey(int named, int modifiers) {
    bool alt = modifiers & 2, ctrl = modifiers & 4;
    if (named >= kF1) {
        int n = named - kF1;  // 0..11
        if (n < 10) {
            if (ctrl) return 256 * (94 + n);
            if (alt) return 256 * (104 + n);
            if (modifiers & 1) return 256 * (84 + n);
            return 256 * (59 + n);
        }
        int base = n == 10 ? 133 : 134;  // F11, F12 and their shifted forms 2 apart
        if (ctrl) return 256 * (base + 4);
        if (alt) return 256 * (base + 6);
        if (modifiers & 1) return 256 * (base + 2);
        return 256 * base;
    }
    static constexpr int plain[] = {keys::up, keys::down, keys::right, keys::left, keys::home,
                                    keys::end, keys::pageUp, keys::pageDown, keys::insert, keys::del};
    static constexpr int withCtrl[] = {keys::ctrlUp, keys::ctrlDown, keys::ctrlRight, keys::ctrlLeft, keys::ctrlHome,
                                       keys::ctrlEnd, 0x8400, 0x7600, 0x9200, 0x9300};
    static constexpr int withAlt[] = {0x9800, 0xA000, 0x9D00, 0x9B00, 0x9700,
                                      0x9F00, 0x9900, 0xA100, 0xA200, 0xA300};
    if (ctrl) return withCtrl[named];
    if (alt) return withAlt[named];
    return plain[named];
}

// ESC [ n ~ as xterm, VTE, Konsole, rxvt, screen, tmux and the Linux console
// send it.
int tildeKey(int n) {
    switch (n) {
        case 1: case 7: return kHome;
        case 2: return kIns;
        case 3: return kDel;
        case 4: case 8: return kEnd;
        case 5: return kPgUp;
        case 6: return kPgDn;
        case 11: case 12: case 13: case 14: case 15: return kF1 + (n - 11);
        case 17: case 18: case 19: case 20: case 21: return kF1 + 5 + (n - 17);
        case 23: case 24: return kF1 + 10 + (n - 23);
        default: return -1;
    }
}

int letterKey(char final) {
    switch (final) {
        case 'A': return kUp;
        case 'B': return kDown;
        case 'C': return kRight;
        case 'D': return kLeft;
        case 'H': return kHome;
        case 'F': return kEnd;
        case 'P': return kF1;
        case 'Q': return kF1 + 1;
        case 'R': return kF1 + 2;
        case 'S': return kF1 + 3;
        default: return -1;
    }
}

std::vector<int> numbers(std::string_view params) {
    std::vector<int> out;
    int value = 0;
    bool any = false;
    for (char c : params) {
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (value > 100000) value = 100000;
            any = true;
        } else if (c == ';' || c == ':') {
            out.push_back(any ? value : -1);
            value = 0;
            any = false;
        }
    }
    out.push_back(any ? value : -1);
    return out;
}

int modifiersOf(const std::vector<int>& p) { return p.size() >= 2 && p[1] >= 1 ? p[1] - 1 : 0; }

// Button bits of an xterm mouse report: 0 left, 1 middle, 2 right, 3 release;
// +32 motion, +64 wheel. Only presses of the three buttons count.
bool mousePress(int bits, int column, int row, InputEvent& event) {
    if (bits & (32 | 64 | 128)) return false;
    int b = bits & 3;
    if (b == 3) return false;
    event.kind = InputEvent::Kind::mouse;
    event.button = b == 0 ? 0 : b == 1 ? 2 : 1;
    event.column = column;
    event.row = row;
    event.key = 0;
    return true;
}

}  // namespace

InputDecoder::InputDecoder(int escapeDelayMs, bool utf8, const std::vector<KeySequence>& terminalKeys)
    : escapeDelay_(escapeDelayMs), utf8_(utf8) {
    for (const KeySequence& k : terminalKeys)
        if (k.bytes.size() >= 2 && k.bytes[0] == '\033' && k.key != 0 && k.bytes != "\033[" && k.bytes != "\033O")
            terminalKeys_.push_back(k);
}

int InputDecoder::escapeDelayFrom(const char* value) {
    if (!value || !*value) return 25;
    char* end = nullptr;
    long ms = std::strtol(value, &end, 10);
    if (*end != '\0' || ms < 0 || ms > 10000) return 25;
    return static_cast<int>(ms);
}

bool InputDecoder::next(InputEvent& event, int msSinceLastByte) {
    while (!buffer_.empty()) {
        std::size_t used = 0;
        Result r = decode(event, used);
        if (r == Result::incomplete) {
            if (msSinceLastByte < escapeDelay_) return false;
            // The rest never came: what stands is an ESC key (and whatever
            // followed it is read as typed), or a broken character.
            if (static_cast<unsigned char>(buffer_[0]) == 27) {
                if (buffer_.size() == 2 && buffer_[1] == 'O') {
                    buffer_.clear();
                    event = keyEvent(keys::altLetter('O'));
                    return true;
                }
                buffer_.erase(0, 1);
                event = keyEvent(keys::escape);
                return true;
            }
            buffer_.erase(0, 1);
            continue;
        }
        buffer_.erase(0, used);
        if (r == Result::event) return true;
    }
    return false;
}

InputDecoder::Result InputDecoder::decode(InputEvent& event, std::size_t& used) const {
    unsigned char c = static_cast<unsigned char>(buffer_[0]);
    if (c == 27) {
        Result r = decodeTerminalKey(event, used);
        return r == Result::skip ? decodeEscape(event, used) : r;
    }
    used = 1;
    if (c == 127 || c == 8) {
        event = keyEvent(keys::backspace);
        return Result::event;
    }
    if (c == 0) return Result::skip;  // Ctrl+Space: no key of the PC's
    if (c < 32) {
        event = keyEvent(keys::secondWayKey(c));
        return Result::event;
    }
    return decodeText(event, used);
}

InputDecoder::Result InputDecoder::decodeText(InputEvent& event, std::size_t& used) const {
    unsigned char c = static_cast<unsigned char>(buffer_[0]);
    used = 1;
    char32_t ch = c;
    if (utf8_ && c >= 0x80) {
        std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
        if (length == 0 || c >= 0xF8) return Result::skip;
        ch = c & (0x3F >> (length - 1));
        for (std::size_t i = 1; i < length; ++i) {
            if (i >= buffer_.size()) return Result::incomplete;
            unsigned char more = static_cast<unsigned char>(buffer_[i]);
            if ((more & 0xC0) != 0x80) return Result::skip;
            ch = (ch << 6) | (more & 0x3F);
        }
        used = length;
    }
    int code = unicodeToCp437(ch);
    if (code < 32) return Result::skip;  // no such character on the PC
    event = keyEvent(code);
    return Result::event;
}

// The longest of the terminal's own sequences that the input begins with;
// incomplete while the input could still become one; skip when none fits.
InputDecoder::Result InputDecoder::decodeTerminalKey(InputEvent& event, std::size_t& used) const {
    const std::string_view input(buffer_);
    const KeySequence* best = nullptr;
    bool couldGrow = false;
    for (const KeySequence& k : terminalKeys_) {
        if (input.size() >= k.bytes.size()) {
            if (input.substr(0, k.bytes.size()) == k.bytes && (!best || k.bytes.size() > best->bytes.size()))
                best = &k;
        } else if (std::string_view(k.bytes).substr(0, input.size()) == input) {
            couldGrow = true;
        }
    }
    if (couldGrow) return Result::incomplete;
    if (!best) return Result::skip;
    used = best->bytes.size();
    event = keyEvent(best->key);
    return Result::event;
}

InputDecoder::Result InputDecoder::decodeEscape(InputEvent& event, std::size_t& used) const {
    if (buffer_.size() < 2) return Result::incomplete;
    char second = buffer_[1];
    if (second == '[') return decodeCsi(event, used);
    if (second == 'O') return decodeSs3(event, used);
    if ((second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z')) {
        used = 2;
        event = keyEvent(keys::altLetter(second));
        return Result::event;
    }
    // ESC before anything else is a key of its own; what follows is read anew.
    used = 1;
    event = keyEvent(keys::escape);
    return Result::event;
}

InputDecoder::Result InputDecoder::decodeCsi(InputEvent& event, std::size_t& used) const {
    const std::string& b = buffer_;
    if (b.size() < 3) return Result::incomplete;
    // X10 mouse: ESC [ M button+32 column+33 row+33
    if (b[2] == 'M') {
        if (b.size() < 6) return Result::incomplete;
        used = 6;
        int bits = static_cast<unsigned char>(b[3]) - 32;
        int column = static_cast<unsigned char>(b[4]) - 33;
        int row = static_cast<unsigned char>(b[5]) - 33;
        return mousePress(bits, column, row, event) ? Result::event : Result::skip;
    }
    // Linux console F1-F5: ESC [ [ A ... ESC [ [ E
    if (b[2] == '[') {
        if (b.size() < 4) return Result::incomplete;
        used = 4;
        if (b[3] >= 'A' && b[3] <= 'E') {
            event = keyEvent(namedKey(kF1 + (b[3] - 'A'), 0));
            return Result::event;
        }
        return Result::skip;
    }
    // Parameter bytes, intermediate bytes, final byte.
    std::size_t i = 2;
    while (i < b.size() && b[i] >= 0x30 && b[i] <= 0x3F) ++i;
    std::size_t paramEnd = i;
    // rxvt ends shifted keys with "$": ESC [ 2 $
    if (i < b.size() && b[i] == '$' && paramEnd > 2) {
        used = i + 1;
        int key = tildeKey(numbers(std::string_view(b).substr(2, paramEnd - 2))[0]);
        if (key < 0) return Result::skip;
        event = keyEvent(namedKey(key, 0));
        return Result::event;
    }
    while (i < b.size() && b[i] >= 0x20 && b[i] <= 0x2F) ++i;
    if (i >= b.size()) return i > 40 ? (used = i, Result::skip) : Result::incomplete;
    unsigned char final = static_cast<unsigned char>(b[i]);
    if (final < 0x40 || final > 0x7E) {
        // Not a sequence after all: drop what was read, go on with that byte.
        used = i;
        return Result::skip;
    }
    used = i + 1;
    std::string_view params = std::string_view(b).substr(2, paramEnd - 2);
    if (!params.empty() && params[0] == '<') {
        // SGR mouse: ESC [ < button ; column ; row M (press) or m (release),
        // column and row from 1.
        if (final != 'M') return Result::skip;
        std::vector<int> p = numbers(params.substr(1));
        if (p.size() < 3 || p[0] < 0 || p[1] < 1 || p[2] < 1) return Result::skip;
        return mousePress(p[0], p[1] - 1, p[2] - 1, event) ? Result::event : Result::skip;
    }
    if (!params.empty() && (params[0] == '?' || params[0] == '>' || params[0] == '=')) return Result::skip;
    std::vector<int> p = numbers(params);
    int modifiers = modifiersOf(p);
    if (final == '~' || final == '^' || final == '@') {
        int key = tildeKey(p[0]);
        if (key < 0) return Result::skip;
        // rxvt marks Ctrl with "^" and Ctrl+Shift with "@".
        if (final != '~') modifiers |= 4;
        event = keyEvent(namedKey(key, modifiers));
        return Result::event;
    }
    if (final == 'Z') {
        event = keyEvent(keys::shiftTab);
        return Result::event;
    }
    if (final >= 'a' && final <= 'd') {
        // rxvt's shifted arrows
        event = keyEvent(namedKey(letterKey(static_cast<char>(final - 'a' + 'A')), 0));
        return Result::event;
    }
    int key = letterKey(static_cast<char>(final));
    if (key < 0) return Result::skip;  // focus reports, keypad 5 and the like
    event = keyEvent(namedKey(key, modifiers));
    return Result::event;
}

InputDecoder::Result InputDecoder::decodeSs3(InputEvent& event, std::size_t& used) const {
    const std::string& b = buffer_;
    std::size_t i = 2;
    while (i < b.size() && ((b[i] >= '0' && b[i] <= '9') || b[i] == ';')) ++i;
    if (i >= b.size()) return Result::incomplete;
    unsigned char final = static_cast<unsigned char>(b[i]);
    used = i + 1;
    // Some terminals put the modifier straight after ESC O: ESC O 5 P.
    std::vector<int> p = numbers(std::string_view(b).substr(2, i - 2));
    int modifiers = p.back() >= 1 ? p.back() - 1 : 0;
    if (final >= 'a' && final <= 'd') {
        // rxvt: Ctrl with arrows
        event = keyEvent(namedKey(letterKey(static_cast<char>(final - 'a' + 'A')), 4));
        return Result::event;
    }
    int key = letterKey(static_cast<char>(final));
    if (key >= 0) {
        event = keyEvent(namedKey(key, modifiers));
        return Result::event;
    }
    // The keypad in application mode.
    if (final == 'M') {
        event = keyEvent(keys::enter);
        return Result::event;
    }
    if (final >= 'j' && final <= 'y') {
        static constexpr char keypad[] = "*+,-./0123456789";
        event = keyEvent(keypad[final - 'j']);
        return Result::event;
    }
    if (final == 'X') {
        event = keyEvent('=');
        return Result::event;
    }
    if (final < 0x40 || final > 0x7E) {
        used = i;
        return Result::skip;
    }
    return Result::skip;
}

}  // namespace suntally
