#include "rules/result.h"

namespace suntally {

std::string reasonAtLine(const Failure& failure) {
    if (failure.line == 0) return failure.reason;
    return "line " + std::to_string(failure.line) + ": " + failure.reason;
}

std::string failureText(const Failure& failure) {
    if (failure.file.empty()) return reasonAtLine(failure);
    return failure.file + ": " + reasonAtLine(failure);
}

}  // namespace suntally
