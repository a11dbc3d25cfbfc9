#pragma once
// The one way a step of any layer says that it failed: a Result holds either
// the step's value or a Failure, what is wrong in words for the message box
// and, where it applies, the file and the line it is about. Outcome is the
// result of a step that has no value of its own to give back.
#include <optional>
#include <string>
#include <utility>

namespace suntally {

struct Failure {
    std::string reason;  // what is wrong, without the file's name or the line
    std::string file;    // the file it is about; empty when none is named
    int line = 0;        // the line (from 1) it is about; 0 when none
};

// The failure as one text: "FILE: line N: reason", each part only when it
// applies; reasonAtLine without the file's name.
std::string failureText(const Failure& failure);
std::string reasonAtLine(const Failure& failure);

// A step's value, or what went wrong. Whoever gets one looks at it.
template <class Value>
class [[nodiscard]] Result {
public:
    Result() = default;  // ok, with a value-initialised value
    Result(Value value) : value_(std::move(value)) {}
    Result(Failure failure) : failure_(std::move(failure)) {}

    bool ok() const { return !failure_; }
    const Value& value() const { return value_; }
    Value& value() { return value_; }
    // Only when not ok.
    const Failure& failure() const { return *failure_; }
    // The failure's reason and line; empty and 0 when ok.
    const std::string& reason() const { return failure_ ? failure_->reason : noReason(); }
    int line() const { return failure_ ? failure_->line : 0; }
    // failureText of the failure; empty when ok.
    std::string text() const { return failure_ ? failureText(*failure_) : std::string(); }

private:
    static const std::string& noReason() {
        static const std::string none;
        return none;
    }
    Value value_{};
    std::optional<Failure> failure_;
};

struct Done {};
using Outcome = Result<Done>;

// A failure about no file and no line.
inline Failure failed(std::string reason) { return Failure{std::move(reason), {}, 0}; }

}  // namespace suntally
