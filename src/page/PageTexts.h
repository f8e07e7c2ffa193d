#pragma once
// The web page's own words (context "kurvano::WebPage"): the page is written
// in JavaScript, which the translation tools do not read, so its English
// texts are listed here for them and kept in the program's translation
// files beside the window's. The page's build turns those files into one
// table a language, and the page looks each text up by its English source
// as written here. Texts the page shares with the window (the controls'
// captions, the help window's pages, the file and clipboard messages) keep
// their own contexts and are not repeated here.

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace kurvano::page_texts {

inline constexpr const char* Texts[] = {
    // The file bar, its hints and its name for a screen reader.
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Open…"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Save"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Copy"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Paste"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Undo"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Redo"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Open a vertex file (Ctrl+O, or drop one on the page)"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Save the vertex set as a vertex file (Ctrl+S)"),
    QT_TRANSLATE_NOOP("kurvano::WebPage",
                      "Copy the picture and the vertices with their exact formula (Ctrl+C)"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Paste a vertex list (Ctrl+V)"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Undo (Ctrl+Z)"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Redo (Ctrl+Shift+Z)"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Vertex set"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Language"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Close"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "OK"),
    // The plot for a screen reader: its name, and the list of its vertices.
    QT_TRANSLATE_NOOP("kurvano::WebPage",
                      "The plot: press to add or grab a vertex, drag to move it, right-press or "
                      "long-press to remove it; with the keyboard, Ctrl+arrows select a vertex, "
                      "arrows move it, Delete removes it, Insert adds one"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Vertices"),
    // What the page says in its status line and its message box.
    QT_TRANSLATE_NOOP("kurvano::WebPage",
                      "Copied the picture and the vertices with their exact formula."),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "The vertices could not be opened from the link:\n%1"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Something went wrong: %1"),
    QT_TRANSLATE_NOOP("kurvano::WebPage",
                      "The curve engine could not be started in this browser: %1"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "\"%1\" is not a well-formed part of a link"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "\"%1\" is not a method: lagrange or neville"),
    QT_TRANSLATE_NOOP("kurvano::WebPage",
                      "\"%1\" is not a part of a Kurvano! link (v=X,Y;X,Y... and m=lagrange or "
                      "neville)"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "\"%1\" repeats a part the link already has"),
    // A vertex reader's refusal of a link's vertices, after the part it read.
    QT_TRANSLATE_NOOP("kurvano::WebPage", "In \"%1\": %2"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "failed: %1"),
    // The offer of unsaved work kept from an earlier visit (its question and
    // buttons are the window's), and the message for a copy that cannot be read.
    QT_TRANSLATE_NOOP("kurvano::WebPage", "The page was closed before the vertices were saved."),
    QT_TRANSLATE_NOOP("kurvano::WebPage",
                      "The vertex set kept from the last visit could not be read and was "
                      "removed:\n%1"),
    // The plot's announcements, one for each of the session's messages.
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Vertex %1 added, vertices: %2"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Vertex removed, vertices left: %1"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Vertex %1"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Random vertices drawn: %1"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Vertices opened: %1"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Undone, vertices: %1"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Redone, vertices: %1"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "The last vertex stays"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "No room for another vertex"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Nothing to undo"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Nothing to redo"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Another vertex holds this column"),
    // A file or a paste that a course page's editing limit does not allow.
    QT_TRANSLATE_NOOP("kurvano::WebPage",
                      "this task does not let the vertices be changed that way"),
    // The help window's usage note: touch and pen beside the mouse.
    QT_TRANSLATE_NOOP("kurvano::WebPage", "You can use a finger or a pen:"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Touch - add/move vertex (the nearest one within reach)"),
    QT_TRANSLATE_NOOP("kurvano::WebPage", "Long press - remove vertex"),
};

// The page's description of the plot, with the formula in it (the window
// keeps its formula in a child of the plot of its own).
inline constexpr const char* CountedTexts[] = {
    QT_TRANSLATE_N_NOOP("kurvano::PlotAccessible", "%1 curve, %n vertex: %2"),
    QT_TRANSLATE_N_NOOP("kurvano::PlotAccessible", "%1 curve, %n vertices: %2"),
};

} // namespace kurvano::page_texts
