#pragma once
// A tab row as a screen reader meets it: a page tab list named "Pages" with
// one page tab per tab, named by its caption. The current tab is the selected one and,
// while the row has the keyboard focus, the one focused object: not the
// row as well, and no tab once the focus has gone elsewhere (the toolkit's
// own tabs report the current one as focused whatever has the focus).

class QTabBar;

namespace kurvano {

// Makes the tab row's interface one of these; call before anything has
// asked for it (in the constructor of its window).
void DescribeTabRow(QTabBar& tabs);

} // namespace kurvano
