#pragma once
// The one way the program's own code reports a failure: a function that can
// fail returns a Result<T>, which holds either its value or the message that
// says why there is none, one line for the user in UTF-8. Result<void>
// (Status) holds nothing on success. Plain C++, shared by every part.
//
//     Result<Vertex> parsed = ParseVertex(text);
//     if (!parsed.Ok())
//         return Fail("vertex: " + parsed.Error());
//     Use(parsed.Value());

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace kurvano {

// The failing half of a result: why there is no value. Converts to a Result
// of any type, so that `return Fail(...)` fits every function.
struct Failure {
    std::string Message;
};

inline Failure Fail(std::string message) {
    return Failure{std::move(message)};
}

template <typename T> class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure.Message)) {}

    bool Ok() const { return state_.index() == 0; }

    // The value of a result that is Ok() (else std::bad_variant_access).
    const T& Value() const& { return std::get<0>(state_); }
    T& Value() & { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }

    // Why it failed; empty for a result that is Ok().
    const std::string& Error() const { return Ok() ? NoError() : std::get<1>(state_); }

private:
    static const std::string& NoError() {
        static const std::string none;
        return none;
    }

    std::variant<T, std::string> state_;
};

template <> class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Failure failure) : error_(std::move(failure.Message)) {}

    bool Ok() const { return !error_.has_value(); }

    // Why it failed; empty for a result that is Ok().
    const std::string& Error() const { return Ok() ? NoError() : *error_; }

private:
    static const std::string& NoError() {
        static const std::string none;
        return none;
    }

    std::optional<std::string> error_;
};

// A result with no value: success, or why it failed.
using Status = Result<void>;

} // namespace kurvano
