#include "tools/RenderArguments.h"

#include <charconv>
#include <cstdlib>
#include <optional>

namespace kurvano {

namespace {

constexpr int MinStep = 1;
constexpr int MaxStep = 20;
// Two vertices closer than this in x would share a sampler column.
constexpr std::int64_t MinVertexGap = 9;

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end)
        return std::nullopt;
    return value;
}

bool LooksLikeVertex(std::string_view text) {
    const std::size_t comma = text.find(',');
    return comma != std::string_view::npos && ParseInteger(text.substr(0, comma)) &&
           ParseInteger(text.substr(comma + 1));
}

class Parser {
public:
    explicit Parser(const std::vector<std::string_view>& args) : args_(args) {}

    RenderArguments Run() {
        std::vector<std::string_view> positional;
        for (next_ = 0; next_ < args_.size(); ++next_) {
            const std::string_view arg = args_[next_];
            if (!arg.starts_with("--")) {
                positional.push_back(arg);
                continue;
            }
            if (arg == "--method") {
                if (!ParseMethod())
                    return Failure();
            } else if (arg == "--step") {
                if (!ParseStep())
                    return Failure();
            } else {
                return Failure("unknown option " + Quoted(arg));
            }
        }
        if (positional.empty() || LooksLikeVertex(positional.back()))
            return Failure("missing output path OUT.png");
        result_.Request.OutputPath = std::string(positional.back());
        positional.pop_back();
        for (std::string_view text : positional) {
            if (!AddVertex(text))
                return Failure();
        }
        result_.Ok = true;
        return result_;
    }

private:
    RenderArguments Failure(std::string message = {}) {
        if (!message.empty())
            result_.Error = std::move(message);
        result_.Ok = false;
        return result_;
    }

    bool Fail(std::string message) {
        result_.Error = std::move(message);
        return false;
    }

    std::optional<std::string_view> OptionValue(std::string_view option) {
        if (next_ + 1 >= args_.size()) {
            result_.Error = std::string(option) + ": missing value";
            return std::nullopt;
        }
        return args_[++next_];
    }

    bool ParseMethod() {
        const auto value = OptionValue("--method");
        if (!value)
            return false;
        if (*value == "lagrange")
            result_.Request.Method = MethodLagrange;
        else if (*value == "neville")
            result_.Request.Method = MethodNeville;
        else
            return Fail("--method " + Quoted(*value) + ": expected lagrange or neville");
        return true;
    }

    bool ParseStep() {
        const auto value = OptionValue("--step");
        if (!value)
            return false;
        const auto step = ParseInteger(*value);
        if (!step)
            return Fail("--step " + Quoted(*value) + ": not an integer");
        if (*step < MinStep || *step > MaxStep)
            return Fail("--step " + Quoted(*value) + ": the step must be 1 ... 20");
        result_.Request.Step = static_cast<std::uint8_t>(*step);
        return true;
    }

    bool AddVertex(std::string_view text) {
        auto& vertices = result_.Request.Vertices;
        if (vertices.size() == MaxVertices)
            return Fail("vertex " + Quoted(text) + ": more than 10 vertices");
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos)
            return Fail("vertex " + Quoted(text) + ": expected X,Y");
        const auto x = ParseInteger(text.substr(0, comma));
        const auto y = ParseInteger(text.substr(comma + 1));
        if (!x || !y)
            return Fail("vertex " + Quoted(text) + ": X and Y must be integers");
        if (*x < FieldLeft || *x > FieldRight || *y < FieldTop || *y > FieldBottom)
            return Fail("vertex " + Quoted(text) + ": outside the field 10 ... 400 x 10 ... 280");
        for (std::size_t k = 0; k < vertices.size(); ++k) {
            if (std::llabs(vertices[k].X - *x) < MinVertexGap)
                return Fail("vertex " + Quoted(text) + ": within 8 pixels in x of " +
                            Quoted(positionalText_[k]));
        }
        vertices.push_back({static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y)});
        positionalText_.push_back(text);
        return true;
    }

    const std::vector<std::string_view>& args_;
    std::size_t next_ = 0;
    RenderArguments result_;
    std::vector<std::string_view> positionalText_;
};

} // namespace

RenderArguments ParseRenderArguments(const std::vector<std::string_view>& args) {
    return Parser(args).Run();
}

} // namespace kurvano
