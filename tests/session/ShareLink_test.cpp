// The link of a vertex set, as the window's Share writes it; the page's
// tests (web/tests/share-link.test.mjs) hold the page's own link to the same
// bytes through the engine.

#include "session/ShareLink.h"

#include <gtest/gtest.h>
#include <vector>

namespace kurvano {
namespace {

// Holds ShareLink to exact text: a row gives an address, a vertex list and a method, and one loop
// compares the link that comes out with the row's own, character for character.
struct LinkCase {
    const char* Name;
    const char* Address;
    std::vector<Vertex> Vertices;
    InterpolationMethod Method;
    const char* Link;
};

TEST(ShareLink, NamesTheSetInXOrderAndTheMethodShown) {
    // The rows differ in what the link must change or keep: 312, 50, 133 in table order comes out
    // as 50, 133, 312, a fragment already in the address gives way to the new one, and a query
    // stays in front of the '#'.
    const LinkCase cases[] = {
        {"the start-up picture",
         "https://example.org/kurvano/",
         {{30, 189}, {133, 80}, {264, 190}, {285, 165}, {380, 200}},
         MethodLagrange,
         "https://example.org/kurvano/#v=30,189;133,80;264,190;285,165;380,200&m=lagrange"},
        {"table order is not x order",
         "http://192.168.1.20:8080/index.html",
         {{312, 150}, {50, 100}, {133, 200}},
         MethodNeville,
         "http://192.168.1.20:8080/index.html#v=50,100;133,200;312,150&m=neville"},
        {"Newton is shown as Neville",
         "https://example.org/",
         {{200, 145}},
         MethodNewton,
         "https://example.org/#v=200,145&m=neville"},
        {"an address with a fragment of its own",
         "https://example.org/k/#v=1,1&m=neville",
         {{10, 10}, {400, 280}},
         MethodLagrange,
         "https://example.org/k/#v=10,10;400,280&m=lagrange"},
        {"an address with a query keeps it",
         "https://example.org/k/?lang=de",
         {{60, 250}},
         MethodLagrange,
         "https://example.org/k/?lang=de#v=60,250&m=lagrange"},
    };
    for (const LinkCase& c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace tells which row failed.
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(ShareLink(c.Address, c.Vertices, c.Method), c.Link);
    }
}

} // namespace
} // namespace kurvano
