/*
 * Evaluates while it parses and builds no tree. At stores the argument and rewinds the cursor,
 * then control descends from Sum through Product and Power to Atom, which returns to Sum inside a
 * parenthesis. These methods share the cursor at_ and the value x_, so one object can be evaluated
 * at several x in turn, but not by two callers at once. Text that breaks the grammar raises
 * std::invalid_argument.
 */
#pragma once
// Reads a written formula "p(x) = ..." back as a function of x, exactly: the
// numbers, x, + - * / ^, parentheses, and a product written without a sign
// ("7x/9", "100(x - 133)(x - 312)"). What the program writes is checked by
// evaluating it, not by comparing it with a second copy of the writer.

#include "exact/Rational.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kurvano::test {

class WrittenPolynomial {
public:
    explicit WrittenPolynomial(std::string_view written) {
        constexpr std::string_view head = "p(x) = ";
        if (written.substr(0, head.size()) != head)
            throw std::invalid_argument("no p(x) = at the start");
        // A view, not a copy: the text passed in must outlive this object.
        body_ = written.substr(head.size());
    }

    Rational At(const Rational& x) {
        x_ = x;
        at_ = 0;
        Rational value = Sum();
        Skip();
        // Sum stops at the first character it cannot use, so the stray parenthesis of "x)" is
        // caught here.
        if (at_ != body_.size())
            throw std::invalid_argument("unread text at " + std::to_string(at_));
        return value;
    }

private:
    void Skip() {
        while (at_ < body_.size() && body_[at_] == ' ')
            ++at_;
    }
    char Peek() {
        Skip();
        // '\0' matches no operator, digit or parenthesis, so it ends the loops of the callers.
        return at_ < body_.size() ? body_[at_] : '\0';
    }

    Rational Sum() {
        Rational value;
        // The sign covers the whole first product: "-3^2" gives -9, not 9.
        if (Peek() == '-') {
            ++at_;
            value = -Product();
        } else {
            value = Product();
        }
        for (char c = Peek(); c == '+' || c == '-'; c = Peek()) {
            ++at_;
            const Rational term = Product();
            value = c == '+' ? Rational(value + term) : Rational(value - term);
        }
        return value;
    }

    // Factors joined by * or /, or standing side by side.
    Rational Product() {
        Rational value = Power();
        for (;;) {
            const char c = Peek();
            if (c == '*') {
                ++at_;
                value *= Power();
            } else if (c == '/') {
                ++at_;
                value /= Power();
            } else if (c == '(' || c == 'x' || std::isdigit(static_cast<unsigned char>(c))) {
                // Binds like a written *, from left to right: "1/2x" is (1/2)x, not 1/(2x).
                value *= Power();
            } else {
                return value;
            }
        }
    }

    Rational Power() {
        Rational base = Atom();
        if (Peek() != '^')
            return base;
        ++at_;
        const Rational exponent = Atom();
        if (Denominator(exponent) != 1 || Sign(exponent) < 0)
            throw std::invalid_argument("a power that is no natural number");
        Rational value = 1;
        // An exponent of 0 skips the loop and gives 1.
        for (Rational k = 0; k < exponent; k += 1)
            value *= base;
        return value;
    }

    Rational Atom() {
        const char c = Peek();
        if (c == '(') {
            ++at_;
            Rational value = Sum();
            if (Peek() != ')')
                throw std::invalid_argument("a parenthesis left open");
            ++at_;
            return value;
        }
        if (c == 'x') {
            ++at_;
            return x_;
        }
        if (!std::isdigit(static_cast<unsigned char>(c)))
            throw std::invalid_argument(std::string("unexpected '") + c + "'");
        Rational value = 0;
        // Spaces are not skipped between digits, so "12 3" is 12 times 3.
        while (at_ < body_.size() && std::isdigit(static_cast<unsigned char>(body_[at_])))
            value = value * 10 + (body_[at_++] - '0');
        return value;
    }

    std::string_view body_;
    std::size_t at_ = 0;
    Rational x_;
};

} // namespace kurvano::test
