<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>kurvano::AccessibleNames</name>
    <message>
        <source>%1 icon</source>
        <translation>%1-Symbol</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>No vertex under the pointer</source>
        <translation>Kein Punkt unter dem Zeiger</translation>
    </message>
</context>
<context>
    <name>kurvano::Announcements</name>
    <message>
        <source>Testing, about 3 seconds</source>
        <translation>Test läuft, etwa 3 Sekunden</translation>
    </message>
    <message>
        <source>Lagrange: %1, Nevill: %2, Newton: %3 points per second</source>
        <translation>Lagrange: %1, Nevill: %2, Newton: %3 Punkte pro Sekunde</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>%1 wird geöffnet</translation>
    </message>
    <message numerus="yes">
        <source>Drawn: %n vertex, %1</source>
        <translation>
            <numerusform>Gezogen: %n Punkt, %1</numerusform>
            <numerusform>Gezogen: %n Punkte, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drawn: %n vertices, %1</source>
        <translation>
            <numerusform>Gezogen: %n Punkt, %1</numerusform>
            <numerusform>Gezogen: %n Punkte, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vertex, %1</source>
        <translation>
            <numerusform>%n Punkt, %1</numerusform>
            <numerusform>%n Punkte, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vertices, %1</source>
        <translation>
            <numerusform>%n Punkt, %1</numerusform>
            <numerusform>%n Punkte, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n vertex, %1</source>
        <translation>
            <numerusform>Rückgängig: %n Punkt, %1</numerusform>
            <numerusform>Rückgängig: %n Punkte, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n vertices, %1</source>
        <translation>
            <numerusform>Rückgängig: %n Punkt, %1</numerusform>
            <numerusform>Rückgängig: %n Punkte, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %n vertex, %1</source>
        <translation>
            <numerusform>Wiederhergestellt: %n Punkt, %1</numerusform>
            <numerusform>Wiederhergestellt: %n Punkte, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %n vertices, %1</source>
        <translation>
            <numerusform>Wiederhergestellt: %n Punkt, %1</numerusform>
            <numerusform>Wiederhergestellt: %n Punkte, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kurvano::Application</name>
    <message>
        <source>Unknown failure in an event handler.</source>
        <translation>Unbekannter Fehler in einer Ereignisbehandlung.</translation>
    </message>
</context>
<context>
    <name>kurvano::ClassroomMenu</name>
    <message>
        <source>&amp;Share with the class…</source>
        <translation>Mit der &amp;Klasse teilen …</translation>
    </message>
</context>
<context>
    <name>kurvano::ClassroomPage</name>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Abgeben</translation>
    </message>
    <message>
        <source>Edit my own copy</source>
        <translation>Eigene Kopie bearbeiten</translation>
    </message>
    <message>
        <source>Follow the teacher</source>
        <translation>Der Lehrkraft folgen</translation>
    </message>
    <message>
        <source>Connecting to the teacher…</source>
        <translation>Verbindung zur Lehrkraft …</translation>
    </message>
    <message>
        <source>Following the teacher&apos;s curve</source>
        <translation>Du folgst der Kurve der Lehrkraft</translation>
    </message>
    <message>
        <source>Editing your own copy</source>
        <translation>Du bearbeitest deine eigene Kopie</translation>
    </message>
    <message>
        <source>The teacher&apos;s set could not be shown: %1</source>
        <translation>Die Punkte der Lehrkraft konnten nicht gezeigt werden: %1</translation>
    </message>
    <message>
        <source>Handing in…</source>
        <translation>Wird abgegeben …</translation>
    </message>
    <message>
        <source>Handed in: the teacher can show your curve now.</source>
        <translation>Abgegeben: Die Lehrkraft kann deine Kurve jetzt zeigen.</translation>
    </message>
    <message>
        <source>Not handed in: %1</source>
        <translation>Nicht abgegeben: %1</translation>
    </message>
    <message>
        <source>The teacher cannot be reached: the link or its code is not right.</source>
        <translation>Die Lehrkraft ist nicht erreichbar: Link oder Code stimmen nicht.</translation>
    </message>
</context>
<context>
    <name>kurvano::ClassroomShare</name>
    <message>
        <source>this computer is on no network but itself; choose an address with --address</source>
        <translation>dieser Rechner ist mit keinem Netz verbunden; wähle eine Adresse mit --address</translation>
    </message>
</context>
<context>
    <name>kurvano::ClassroomWindow</name>
    <message>
        <source>Share with the class</source>
        <translation>Mit der Klasse teilen</translation>
    </message>
    <message>
        <source>Students open this address on the room&apos;s network, or scan the code:</source>
        <translation>Die Schüler öffnen diese Adresse im Netz des Raums oder scannen den Code:</translation>
    </message>
    <message>
        <source>&amp;Stop sharing</source>
        <translation>&amp;Teilen beenden</translation>
    </message>
    <message>
        <source>Handed in: none yet</source>
        <translation>Abgegeben: noch nichts</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Beitrittscode: %1</translation>
    </message>
    <message>
        <source>The class cannot be shared: %1</source>
        <translation>Mit der Klasse kann nicht geteilt werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n following</source>
        <translation>
            <numerusform>%n folgt</numerusform>
            <numerusform>%n folgen</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Open this set on the main window</source>
        <translation>Diese Punkte im Hauptfenster öffnen</translation>
    </message>
    <message>
        <source>Open the set of %1</source>
        <translation>Die Punkte von %1 öffnen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Dismiss the set of %1</source>
        <translation>Die Punkte von %1 verwerfen</translation>
    </message>
    <message numerus="yes">
        <source>Handed in: %n</source>
        <translation>
            <numerusform>Abgegeben: %n</numerusform>
            <numerusform>Abgegeben: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Share with the class: %n handed in</source>
        <translation>
            <numerusform>Mit der Klasse teilen: %n abgegeben</numerusform>
            <numerusform>Mit der Klasse teilen: %n abgegeben</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kurvano::ClipboardActions</name>
    <message>
        <source>The clipboard holds no text to paste.</source>
        <translation>Die Zwischenablage enthält keinen Text zum Einfügen.</translation>
    </message>
    <message>
        <source>The clipboard holds no vertex list that can be pasted:
%1</source>
        <translation>Die Zwischenablage enthält keine Punktliste, die eingefügt werden kann:
%1</translation>
    </message>
</context>
<context>
    <name>kurvano::CommandLine</name>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>die Version zeigen und beenden</translation>
    </message>
    <message>
        <source>write the picture to FILE (&apos;-&apos; for standard output)</source>
        <translation>das Bild in DATEI schreiben (&apos;-&apos;: Standardausgabe)</translation>
    </message>
    <message>
        <source>read the vertices from the vertex file FILE</source>
        <translation>die Punkte aus der Punktdatei DATEI lesen</translation>
    </message>
    <message>
        <source>print the exact formula of the polynomial</source>
        <translation>die exakte Formel des Polynoms ausgeben</translation>
    </message>
    <message>
        <source>lagrange (the default) or neville</source>
        <translation>lagrange (Voreinstellung) oder neville</translation>
    </message>
    <message>
        <source>the sampling step, 1 (finest, the default) ... 20</source>
        <translation>Abtastschritt, 1 (am feinsten, Voreinstellung) ... 20</translation>
    </message>
    <message>
        <source>show the whole window N times as large (1 ... 4, or fit)</source>
        <translation>das ganze Fenster N-mal so groß (1 ... 4, oder fit)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>unerwarteter Wert nach &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>fehlender Wert nach &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1; see &apos;%2 --help&apos;</source>
        <translation>%1; siehe &apos;%2 --help&apos;</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>METHOD</source>
        <translation>METHODE</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>the address of a web edition, for Share&apos;s links</source>
        <translation>die Adresse einer Web-Ausgabe, für die Links von Teilen</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>ORT</translation>
    </message>
    <message>
        <source>the web edition&apos;s folder to serve to the class</source>
        <translation>der Ordner der Web-Ausgabe für die Klasse</translation>
    </message>
    <message>
        <source>share with the class: serve the page to the room</source>
        <translation>mit der Klasse teilen: die Seite im Raum anbieten</translation>
    </message>
    <message>
        <source>the address to serve the class on (default: the LAN&apos;s)</source>
        <translation>die Adresse für die Klasse (sonst die im Netz)</translation>
    </message>
    <message>
        <source>the port to serve the class on (1 ... 65535)</source>
        <translation>der Port für die Klasse (1 ... 65535)</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>FORM</translation>
    </message>
    <message>
        <source>--formula as expanded (default), lagrange or newton</source>
        <translation>--formula als expanded (Standard), lagrange, newton</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>print Neville&apos;s tableau at column X (0 ... 409)</source>
        <translation>Nevilles Tableau in Spalte X (0 ... 409) ausgeben</translation>
    </message>
    <message>
        <source>WAY</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>of the formula and tableau: screen or math (y up)</source>
        <translation>für Formel und Tableau: screen oder math (y oben)</translation>
    </message>
    <message>
        <source>CURVES</source>
        <translation>KURVEN</translation>
    </message>
    <message>
        <source>draw basis (y_i l_i(x)) or newton (partial sums)</source>
        <translation>basis (y_i l_i(x)), newton (Teilsummen) zeichnen</translation>
    </message>
</context>
<context>
    <name>kurvano::DisplayCheck</name>
    <message>
        <source>the toolkit found no screen</source>
        <translation>die Bedienoberfläche hat keinen Bildschirm gefunden</translation>
    </message>
    <message>
        <source>the toolkit has no pixel format for it (8-bit colour-mapped displays are not supported)</source>
        <translation>die Oberfläche hat dafür kein Pixelformat (8-Bit-Farbpaletten werden nicht unterstützt)</translation>
    </message>
</context>
<context>
    <name>kurvano::ExportActions</name>
    <message>
        <source>SVG picture</source>
        <translation>SVG-Bild</translation>
    </message>
    <message>
        <source>PDF worksheet</source>
        <translation>PDF-Arbeitsblatt</translation>
    </message>
    <message>
        <source>pgfplots figure for LaTeX</source>
        <translation>pgfplots-Abbildung für LaTeX</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>Export the plot</source>
        <translation>Das Diagramm exportieren</translation>
    </message>
    <message>
        <source>The plot could not be exported to %1:
the name does not end in .svg, .pdf, .tex or .png, which name the formats.</source>
        <translation>Das Diagramm konnte nicht nach %1 exportiert werden:
der Name endet nicht auf .svg, .pdf, .tex oder .png, die das Format nennen.</translation>
    </message>
    <message>
        <source>The plot could not be exported to %1:
%2</source>
        <translation>Das Diagramm konnte nicht nach %1 exportiert werden:
%2</translation>
    </message>
</context>
<context>
    <name>kurvano::PlotAccessible</name>
    <message>
        <source>no curve</source>
        <translation>keine Kurve</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Diagramm</translation>
    </message>
    <message numerus="yes">
        <source>%1 curve, %n vertex: %2</source>
        <translation>
            <numerusform>%1-Kurve, %n Punkt: %2</numerusform>
            <numerusform>%1-Kurve, %n Punkte: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 curve, %n vertices: %2</source>
        <translation>
            <numerusform>%1-Kurve, %n Punkt: %2</numerusform>
            <numerusform>%1-Kurve, %n Punkte: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kurvano::PlotFormula</name>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message numerus="yes">
        <source>%1 curve, %n vertex</source>
        <translation>
            <numerusform>%1-Kurve, %n Punkt</numerusform>
            <numerusform>%1-Kurve, %n Punkte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 curve, %n vertices</source>
        <translation>
            <numerusform>%1-Kurve, %n Punkt</numerusform>
            <numerusform>%1-Kurve, %n Punkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kurvano::PlotExportOptions</name>
    <message>
        <source>--format %1: expected png, svg, tikz or pdf</source>
        <translation>--format %1: erwartet wird png, svg, tikz oder pdf</translation>
    </message>
    <message>
        <source>output path %1: the extension names no format (.png, .svg, .tex, .pdf); name one with --format</source>
        <translation>Ausgabepfad %1: die Endung nennt kein Format (.png, .svg, .tex, .pdf); --format nennt es</translation>
    </message>
    <message>
        <source>--tikz-picture: only with the tikz format</source>
        <translation>--tikz-picture: nur mit dem Format tikz</translation>
    </message>
    <message>
        <source>--paper %1: expected a4 or letter</source>
        <translation>--paper %1: erwartet wird a4 oder letter</translation>
    </message>
    <message>
        <source>--paper: only with the pdf format</source>
        <translation>--paper: nur mit dem Format pdf</translation>
    </message>
    <message>
        <source>
Formats: the extension of the output (.png, .svg, .tex, .pdf) or --format
names it: png, the picture as the window shows it; svg, the same picture as
SVG; tikz, a pgfplots figure in a standalone LaTeX document (the
tikzpicture alone with --tikz-picture); pdf, a worksheet with the plot, the
vertices and the formula (--paper a4 or letter). Example:
  kurvano-render --points arch.kurvano arch.tex
</source>
        <translation>
Formate: die Endung der Ausgabe (.png, .svg, .tex, .pdf) oder --format nennt
es: png, das Bild wie im Fenster; svg, dasselbe Bild als SVG; tikz, eine
pgfplots-Abbildung in einem eigenständigen LaTeX-Dokument (nur das
tikzpicture mit --tikz-picture); pdf, ein Arbeitsblatt mit dem Diagramm,
den Punkten und der Formel (--paper a4 oder letter). Beispiel:
  kurvano-render --points arch.kurvano arch.tex
</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>png, svg, tikz or pdf (default: the output&apos;s extension)</source>
        <translation>png, svg, tikz oder pdf; sonst die Endung der Ausgabe</translation>
    </message>
    <message>
        <source>with tikz: the tikzpicture alone, to \input</source>
        <translation>mit tikz: nur das tikzpicture, für \input</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>GRÖSSE</translation>
    </message>
    <message>
        <source>with pdf: a4 (the default) or letter</source>
        <translation>mit pdf: a4 (Vorgabe) oder letter</translation>
    </message>
    <message>
        <source>cannot make the %1 file: %2</source>
        <translation>die %1-Datei kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>--tikz-exact: only with the tikz format</source>
        <translation>--tikz-exact: nur mit dem Format tikz</translation>
    </message>
    <message>
        <source>with tikz: the exact polynomial drawn as well</source>
        <translation>mit tikz: auch das exakte Polynom zeichnen</translation>
    </message>
</context>
<context>
    <name>kurvano::Program</name>
    <message>
        <source>cannot draw on this display: %1</source>
        <translation>kann auf dieser Anzeige nicht zeichnen: %1</translation>
    </message>
</context>
<context>
    <name>kurvano::ProgramArguments</name>
    <message>
        <source>unexpected argument &apos;%1&apos; after the vertex file</source>
        <translation>unerwartetes Argument &apos;%1&apos; nach der Punktdatei</translation>
    </message>
    <message>
        <source>--zoom &apos;%1&apos;: the zoom must be a whole number 1 ... 4 or fit</source>
        <translation>--zoom &apos;%1&apos;: der Zoom muss eine ganze Zahl 1 ... 4 oder fit sein</translation>
    </message>
    <message>
        <source>--web-address &apos;%1&apos;: give the address of a web edition, beginning with https:// or http://</source>
        <translation>--web-address &apos;%1&apos;: die Adresse einer Web-Ausgabe, mit https:// oder http:// am Anfang</translation>
    </message>
    <message>
        <source>--address &apos;%1&apos;: not an IP address</source>
        <translation>--address &apos;%1&apos;: keine IP-Adresse</translation>
    </message>
    <message>
        <source>--port &apos;%1&apos;: the port must be a whole number 1 ... 65535</source>
        <translation>--port &apos;%1&apos;: der Port muss eine ganze Zahl 1 ... 65535 sein</translation>
    </message>
</context>
<context>
    <name>kurvano::ProgramHelp</name>
    <message>
        <source>Usage: kurvano [OPTION]... [FILE]
Kurvano! teaches polynomial interpolation: place one to ten vertices on the
plot and it draws the one polynomial through them, by Lagrange&apos;s formula or
by Neville&apos;s scheme, redrawn while a vertex is dragged.
With FILE, a vertex file (one X,Y a line; &apos;#&apos; starts a comment), the window
starts with its vertices in place of the random start-up set.

</source>
        <translation>Aufruf: kurvano [OPTION]... [DATEI]
Kurvano! lehrt Polynominterpolation: Setzen Sie ein bis zehn Punkte auf die
Zeichenfläche, und das Programm zeichnet das eindeutige Polynom durch sie,
nach der Formel von Lagrange oder dem Schema von Neville, neu gezeichnet,
während ein Punkt gezogen wird.
Mit DATEI, einer Punktdatei (ein X,Y je Zeile; &apos;#&apos; leitet einen Kommentar
ein), beginnt das Fenster mit deren Punkten statt der zufälligen Startpunkte.

</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME, apply as well.
The keys and mouse gestures: man kurvano, or Help in the window.
</source>
        <translation>
Die Optionen der Bedienoberfläche, etwa -platform NAME, gelten ebenfalls.
Tasten und Mausgesten: man kurvano, oder Hilfe im Fenster.
</translation>
    </message>
    <message>
        <source>--zoom %1 does not fit the screen (%2 x %3); shown at --zoom %4</source>
        <translation>--zoom %1 passt nicht auf den Bildschirm (%2 x %3); gezeigt mit --zoom %4</translation>
    </message>
</context>
<context>
    <name>kurvano::RecoveryFile</name>
    <message>
        <source>Restore the vertex set you were editing?</source>
        <translation>Die zuletzt bearbeitete Punktmenge wiederherstellen?</translation>
    </message>
    <message>
        <source>The program ended before the vertices were saved.</source>
        <translation>Das Programm wurde beendet, bevor die Punkte gespeichert waren.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Sp&amp;äter</translation>
    </message>
    <message>
        <source>the unsaved vertices cannot be kept in %1: %2</source>
        <translation>die ungespeicherten Punkte können nicht in %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>The file was set aside as %1.</source>
        <translation>Die Datei wurde als %1 beiseitegelegt.</translation>
    </message>
    <message>
        <source>The file stays where it is.</source>
        <translation>Die Datei bleibt, wo sie ist.</translation>
    </message>
    <message>
        <source>The vertices kept from an earlier run could not be read from %1:
%2</source>
        <translation>Die Punkte eines früheren Laufs konnten nicht aus %1 gelesen werden:
%2</translation>
    </message>
</context>
<context>
    <name>kurvano::RefusalReason</name>
    <message>
        <source>X and Y take no sign</source>
        <translation>X und Y stehen ohne Vorzeichen</translation>
    </message>
    <message>
        <source>X and Y must be whole numbers in the digits 0-9</source>
        <translation>X und Y müssen ganze Zahlen aus den Ziffern 0-9 sein</translation>
    </message>
    <message>
        <source>a number beyond 32 bits</source>
        <translation>eine Zahl über 32 Bit hinaus</translation>
    </message>
    <message>
        <source>expected two whole numbers such as 50,100</source>
        <translation>erwartet werden zwei ganze Zahlen wie 50,100</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>ein Wagenrücklauf ohne Zeilenvorschub</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>ein Steuerzeichen</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8</source>
        <translation>Bytes, die kein UTF-8 sind</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>größer als 64 KiB</translation>
    </message>
    <message>
        <source>no vertex: a vertex set holds 1 ... 10 vertices</source>
        <translation>kein Punkt: eine Punktmenge hat 1 ... 10 Punkte</translation>
    </message>
    <message>
        <source>more than 10 vertices</source>
        <translation>mehr als 10 Punkte</translation>
    </message>
    <message>
        <source>outside the field 10 ... 400 x 10 ... 280</source>
        <translation>außerhalb des Felds 10 ... 400 x 10 ... 280</translation>
    </message>
    <message>
        <source>within 8 pixels in x of another vertex</source>
        <translation>in x höchstens 8 Pixel von einem anderen Punkt entfernt</translation>
    </message>
    <message>
        <source>a folder, not a vertex file</source>
        <translation>ein Ordner, keine Punktdatei</translation>
    </message>
    <message>
        <source>a pipe, not a vertex file</source>
        <translation>eine Pipe, keine Punktdatei</translation>
    </message>
    <message>
        <source>a device, not a vertex file</source>
        <translation>ein Gerät, keine Punktdatei</translation>
    </message>
    <message>
        <source>a socket, not a vertex file</source>
        <translation>ein Socket, keine Punktdatei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n bytes</source>
        <translation>
            <numerusform>länger als %n Byte</numerusform>
            <numerusform>länger als %n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is within 8 pixels in x of %2 on line %3</source>
        <translation>%1 liegt in x höchstens 8 Pixel von %2 in Zeile %3 entfernt</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>leerer Dateiname</translation>
    </message>
    <message>
        <source>cannot flush standard output</source>
        <translation>die Standardausgabe kann nicht geleert werden</translation>
    </message>
</context>
<context>
    <name>kurvano::RenderArguments</name>
    <message>
        <source>--output: empty output path</source>
        <translation>--output: leerer Ausgabepfad</translation>
    </message>
    <message>
        <source>missing output path: name it with -o FILE or as a last argument ending in .png</source>
        <translation>Ausgabepfad fehlt: mit -o DATEI angeben oder als letztes Argument auf .png</translation>
    </message>
    <message>
        <source>output path %1: write a file name that begins with &apos;-&apos; as ./%2</source>
        <translation>Ausgabepfad %1: einen Dateinamen, der mit &apos;-&apos; beginnt, als ./%2 schreiben</translation>
    </message>
    <message>
        <source>--formula and -o -: the formula and the picture cannot both go to standard output</source>
        <translation>--formula und -o -: Formel und Bild passen nicht beide in die Standardausgabe</translation>
    </message>
    <message>
        <source>--points: give the vertices in the file or on the command line, not both</source>
        <translation>--points: Punkte in der Datei oder auf der Befehlszeile angeben, nicht beides</translation>
    </message>
    <message>
        <source>--method %1: expected lagrange or neville</source>
        <translation>--method %1: erwartet wird lagrange oder neville</translation>
    </message>
    <message>
        <source>--step %1: not an integer</source>
        <translation>--step %1: keine ganze Zahl</translation>
    </message>
    <message>
        <source>--step %1: the step must be 1 ... 20</source>
        <translation>--step %1: der Schritt muss 1 ... 20 sein</translation>
    </message>
    <message>
        <source>argument &apos;-&apos;: to write to standard output, use -o -</source>
        <translation>Argument &apos;-&apos;: für die Standardausgabe -o - verwenden</translation>
    </message>
    <message>
        <source>argument %1: write a file name that begins with &apos;-&apos; as ./%2</source>
        <translation>Argument %1: einen Dateinamen, der mit &apos;-&apos; beginnt, als ./%2 schreiben</translation>
    </message>
    <message>
        <source>argument %1: the output is already named by --output</source>
        <translation>Argument %1: die Ausgabe ist schon mit --output angegeben</translation>
    </message>
    <message>
        <source>vertex %1: %2</source>
        <translation>Punkt %1: %2</translation>
    </message>
    <message>
        <source>within 8 pixels in x of %1</source>
        <translation>in x höchstens 8 Pixel von %1 entfernt</translation>
    </message>
    <message>
        <source>--points: empty file name</source>
        <translation>--points: leerer Dateiname</translation>
    </message>
    <message>
        <source>--points %1: %2</source>
        <translation>--points %1: %2</translation>
    </message>
</context>
<context>
    <name>kurvano::RenderHelp</name>
    <message>
        <source>Usage: kurvano-render [OPTION]... [X,Y]... OUT.png
       kurvano-render [OPTION]... -o FILE [X,Y]...
       kurvano-render --formula [OPTION]... [X,Y]... [OUT.png]
Draws the plot as the Kurvano! window shows it after a redraw, the field and
the curve through the vertices, and writes it as a PNG picture. With
--formula it prints the exact formula of the curve&apos;s polynomial as well, or
alone when no output is named.

</source>
        <translation>Aufruf: kurvano-render [OPTION]... [X,Y]... BILD.png
        kurvano-render [OPTION]... -o DATEI [X,Y]...
        kurvano-render --formula [OPTION]... [X,Y]... [BILD.png]
Zeichnet das Diagramm so, wie das Fenster von Kurvano! es nach dem
Neuzeichnen zeigt, das Feld und die Kurve durch die Punkte, und schreibt es
als PNG-Bild. Mit --formula gibt es zusätzlich die exakte Formel des Polynoms
der Kurve aus, oder nur diese, wenn keine Ausgabe genannt ist.

</translation>
    </message>
    <message>
        <source>
Vertices: one to ten X,Y pairs of whole numbers in the digits 0-9, X in
10 ... 400 and Y in 10 ... 280, at least 9 pixels apart in X: on the command
line, or in a vertex file (--points) of UTF-8 text, one X,Y a line, where
&apos;#&apos; starts a comment. Without vertices the start-up picture is drawn.
Output: named by --output, or by a last argument ending in .png. A file name
that begins with &apos;-&apos; is written as ./-name.

Formula: one line per power, highest first, x^k&lt;TAB&gt;exact&lt;TAB&gt;decimal, the
coefficient as a reduced fraction p/q (an integer where q = 1) and to 17
significant digits (as printf&apos;s %.17g, from the exact value); then one line
p(x) = ... in the usual written form.

Exit status: 0 when everything is written, 1 when the picture or the formula
cannot be written, 2 for a bad argument or vertex file (nothing is written).

Examples:
  kurvano-render --method neville 50,100 133,200 312,150 curve.png
  kurvano-render --formula --points arch.kurvano
</source>
        <translation>
Punkte: ein bis zehn Paare X,Y ganzer Zahlen aus den Ziffern 0-9, X in
10 ... 400 und Y in 10 ... 280, in X mindestens 9 Pixel auseinander: auf der
Befehlszeile oder in einer Punktdatei (--points) aus UTF-8-Text, ein X,Y je
Zeile, wobei &apos;#&apos; einen Kommentar einleitet. Ohne Punkte entsteht das Startbild.
Ausgabe: benannt mit --output oder durch ein letztes Argument auf .png. Ein
Dateiname, der mit &apos;-&apos; beginnt, wird als ./-name geschrieben.

Formel: eine Zeile je Potenz, die höchste zuerst, x^k&lt;TAB&gt;exakt&lt;TAB&gt;dezimal,
der Koeffizient als gekürzter Bruch p/q (eine ganze Zahl, wo q = 1) und auf
17 signifikante Stellen (wie printfs %.17g, aus dem exakten Wert); dann eine
Zeile p(x) = ... in der üblichen Schreibweise.

Exit-Status: 0, wenn alles geschrieben ist, 1, wenn das Bild oder die Formel
nicht geschrieben werden kann, 2 bei einem falschen Argument oder einer
falschen Punktdatei (dann wird nichts geschrieben).

Beispiele:
  kurvano-render --method neville 50,100 133,200 312,150 curve.png
  kurvano-render --formula --points arch.kurvano
</translation>
    </message>
</context>
<context>
    <name>kurvano::RenderTool</name>
    <message>
        <source>cannot encode the picture as PNG</source>
        <translation>das Bild lässt sich nicht als PNG kodieren</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot write the formula: %1</source>
        <translation>die Formel kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>kurvano::ShareDialog</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>Link &amp;kopieren</translation>
    </message>
    <message>
        <source>The link as a QR code</source>
        <translation>Der Link als QR-Code</translation>
    </message>
    <message>
        <source>Share needs the address of a web edition of Kurvano!: start the program with --web-address URL, or write WebAddress=URL under [Share] in the settings file %1.</source>
        <translation>Teilen braucht die Adresse einer Web-Ausgabe: Starten Sie mit --web-address URL, oder schreiben Sie WebAddress=URL unter [Share] in %1.</translation>
    </message>
    <message>
        <source>Open the vertex set in a browser: copy the link, or read the code with a phone.</source>
        <translation>Die Punkte im Browser öffnen: Link kopieren oder Code mit dem Telefon lesen.</translation>
    </message>
    <message>
        <source>The link is too long for a QR code: copy it.</source>
        <translation>Der Link ist zu lang für einen QR-Code: Kopieren Sie ihn.</translation>
    </message>
</context>
<context>
    <name>kurvano::SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Erhöhen</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Verringern</translation>
    </message>
</context>
<context>
    <name>kurvano::TForm2</name>
    <message>
        <source>written by</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Test now</source>
        <translation>Jetzt testen</translation>
    </message>
    <message>
        <source>TESTING...</source>
        <translation>TESTE...</translation>
    </message>
    <message>
        <source>You can use mouse:</source>
        <translation>Sie können die Maus benutzen:</translation>
    </message>
    <message>
        <source>Left button - add/move vertex</source>
        <translation>Linke Taste - Punkt setzen/verschieben</translation>
    </message>
    <message>
        <source>Right button - remove vertex</source>
        <translation>Rechte Taste - Punkt entfernen</translation>
    </message>
    <message>
        <source>sorry, but it&apos;s all :(</source>
        <translation>leider ist das schon alles :(</translation>
    </message>
    <message>
        <source>%1 - Help</source>
        <translation>%1 - Hilfe</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>&amp;Autor</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Programm</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Speed test (points per second)</source>
        <translation>Geschwindigkeitstest (Punkte pro Sekunde)</translation>
    </message>
    <message>
        <source>Lagrange:</source>
        <translation>Lagrange:</translation>
    </message>
    <message>
        <source>Newton:</source>
        <translation>Newton:</translation>
    </message>
    <message>
        <source>Nevill:</source>
        <translation>Nevill:</translation>
    </message>
    <message>
        <source>Picture of the author</source>
        <translation>Bild des Autors</translation>
    </message>
    <message>
        <source>No program on this desktop could open this address:</source>
        <translation>Kein Programm auf diesem Desktop konnte diese Adresse öffnen:</translation>
    </message>
    <message>
        <source>Ctrl+Z - undo,  Ctrl+Shift+Z or Ctrl+Y - redo</source>
        <translation>Strg+Z - rückgängig,  Strg+Umschalt+Z oder Strg+Y - wiederholen</translation>
    </message>
    <message>
        <source>Ctrl+S - save,  Ctrl+Shift+S - save as</source>
        <translation>Strg+S - speichern,  Strg+Umschalt+S - speichern unter</translation>
    </message>
    <message>
        <source>Ctrl+C - copy picture and vertices,  Ctrl+V - paste</source>
        <translation>Strg+C - Bild und Punkte kopieren,  Strg+V - einfügen</translation>
    </message>
    <message>
        <source>F2 - Working,  Ctrl+E - export,  Ctrl+L - share</source>
        <translation>F2 - Rechenweg,  Strg+E - exportieren,  Strg+L - teilen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+K - share with the class</source>
        <translation>Strg+Umschalt+K - mit der Klasse teilen</translation>
    </message>
    <message>
        <source>Tab onto the plot, then:</source>
        <translation>Mit Tab auf das Diagramm, dann:</translation>
    </message>
    <message>
        <source>Ctrl+Left/Right - select a vertex,  Delete - remove it</source>
        <translation>Strg+Links/Rechts - Punkt wählen,  Entf - Punkt entfernen</translation>
    </message>
    <message>
        <source>arrows - move it,  Shift+arrows - move it by 10</source>
        <translation>Pfeiltasten - verschieben,  Umschalt+Pfeiltasten - um 10</translation>
    </message>
    <message>
        <source>Insert - add a vertex</source>
        <translation>Einfg - Punkt hinzufügen</translation>
    </message>
    <message>
        <source>kurvano FILE - start with the vertices of a file</source>
        <translation>kurvano DATEI - mit den Punkten einer Datei starten</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>Ctrl+O - open a vertex file (or drop one on the main window)</source>
        <translation>Strg+O - Punktdatei öffnen (oder aufs Hauptfenster ziehen)</translation>
    </message>
</context>
<context>
    <name>kurvano::VertexFileActions</name>
    <message>
        <source>Save vertices</source>
        <translation>Punkte speichern</translation>
    </message>
    <message>
        <source>Open vertices</source>
        <translation>Punkte öffnen</translation>
    </message>
    <message>
        <source>Vertex files (*.%1)</source>
        <translation>Punktdateien (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The vertices could not be saved to %1:
%2</source>
        <translation>Die Punkte konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The vertices could not be opened from %1:
%2</source>
        <translation>Die Punkte konnten nicht aus %1 geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>The vertices differ from %1.
Save the changes?</source>
        <translation>Die Punkte unterscheiden sich von %1.
Änderungen speichern?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or saved.
Overwrite it?</source>
        <translation>%1 wurde seit dem Öffnen oder Speichern auf dem Datenträger geändert.
Überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>The vertices have not been saved.
Save them?</source>
        <translation>Die Punkte wurden nicht gespeichert.
Jetzt speichern?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
</context>
<context>
    <name>kurvano::WebExport</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export the plot as a picture, a LaTeX figure or a worksheet (PDF through print)</source>
        <translation>Als Bild, LaTeX-Abbildung oder Arbeitsblatt exportieren (PDF: Drucken)</translation>
    </message>
    <message>
        <source>SVG picture (.svg)</source>
        <translation>SVG-Bild (.svg)</translation>
    </message>
    <message>
        <source>pgfplots figure for LaTeX (.tex)</source>
        <translation>pgfplots-Abbildung für LaTeX (.tex)</translation>
    </message>
    <message>
        <source>tikzpicture alone, to \input (.tex)</source>
        <translation>nur das tikzpicture, für \input (.tex)</translation>
    </message>
    <message>
        <source>PNG picture (.png)</source>
        <translation>PNG-Bild (.png)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Worksheet: print or save as PDF…</source>
        <translation>Arbeitsblatt: drucken oder als PDF speichern…</translation>
    </message>
    <message>
        <source>The browser could not make the PNG picture.</source>
        <translation>Der Browser konnte das PNG-Bild nicht erstellen.</translation>
    </message>
</context>
<context>
    <name>kurvano::WebPage</name>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Open a vertex file (Ctrl+O, or drop one on the page)</source>
        <translation>Eine Punktdatei öffnen (Strg+O, oder eine auf die Seite ziehen)</translation>
    </message>
    <message>
        <source>Save the vertex set as a vertex file (Ctrl+S)</source>
        <translation>Die Punktmenge als Punktdatei speichern (Strg+S)</translation>
    </message>
    <message>
        <source>Copy the picture and the vertices with their exact formula (Ctrl+C)</source>
        <translation>Bild und Punkte mit ihrer exakten Formel kopieren (Strg+C)</translation>
    </message>
    <message>
        <source>Paste a vertex list (Ctrl+V)</source>
        <translation>Eine Punktliste einfügen (Strg+V)</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Rückgängig (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Wiederholen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>Vertex set</source>
        <translation>Punktmenge</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The plot: press to add or grab a vertex, drag to move it, right-press or long-press to remove it; with the keyboard, Ctrl+arrows select a vertex, arrows move it, Delete removes it, Insert adds one</source>
        <translation>Diagramm: Drücken setzt oder greift einen Punkt, Ziehen verschiebt ihn, Rechtsklick oder langes Drücken entfernt ihn; Strg+Pfeile wählen einen Punkt, Pfeile verschieben, Entf entfernt, Einfg setzt</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Copied the picture and the vertices with their exact formula.</source>
        <translation>Bild und Punkte mit ihrer exakten Formel kopiert.</translation>
    </message>
    <message>
        <source>The vertices could not be opened from the link:
%1</source>
        <translation>Die Punkte konnten nicht aus dem Link geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Something went wrong: %1</source>
        <translation>Etwas ist schiefgegangen: %1</translation>
    </message>
    <message>
        <source>The curve engine could not be started in this browser: %1</source>
        <translation>Die Kurvenberechnung ließ sich in diesem Browser nicht starten: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a well-formed part of a link</source>
        <translation>„%1“ ist kein gültiger Teil eines Links</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a method: lagrange or neville</source>
        <translation>„%1“ ist keine Methode: lagrange oder neville</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part of a Kurvano! link (v=X,Y;X,Y... and m=lagrange or neville)</source>
        <translation>„%1“ gehört zu keinem Kurvano!-Link (v=X,Y;X,Y... und m=lagrange/neville)</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Vertex %1 added, vertices: %2</source>
        <translation>Punkt %1 gesetzt, Punkte: %2</translation>
    </message>
    <message>
        <source>Vertex removed, vertices left: %1</source>
        <translation>Punkt entfernt, verbleibende Punkte: %1</translation>
    </message>
    <message>
        <source>Vertex %1</source>
        <translation>Punkt %1</translation>
    </message>
    <message>
        <source>Random vertices drawn: %1</source>
        <translation>Zufällige Punkte gesetzt: %1</translation>
    </message>
    <message>
        <source>Vertices opened: %1</source>
        <translation>Punkte geöffnet: %1</translation>
    </message>
    <message>
        <source>Undone, vertices: %1</source>
        <translation>Rückgängig gemacht, Punkte: %1</translation>
    </message>
    <message>
        <source>Redone, vertices: %1</source>
        <translation>Wiederhergestellt, Punkte: %1</translation>
    </message>
    <message>
        <source>The last vertex stays</source>
        <translation>Der letzte Punkt bleibt</translation>
    </message>
    <message>
        <source>No room for another vertex</source>
        <translation>Kein Platz für einen weiteren Punkt</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zu wiederholen</translation>
    </message>
    <message>
        <source>Another vertex holds this column</source>
        <translation>In dieser Spalte liegt schon ein Punkt</translation>
    </message>
    <message>
        <source>this task does not let the vertices be changed that way</source>
        <translation>diese Aufgabe lässt die Punkte so nicht ändern</translation>
    </message>
    <message>
        <source>You can use a finger or a pen:</source>
        <translation>Du kannst auch Finger oder Stift benutzen:</translation>
    </message>
    <message>
        <source>Touch - add/move vertex (the nearest one within reach)</source>
        <translation>Berühren - Punkt setzen/verschieben (den nächsten in Reichweite)</translation>
    </message>
    <message>
        <source>Long press - remove vertex</source>
        <translation>Lange drücken - Punkt entfernen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; repeats a part the link already has</source>
        <translation>„%1“ wiederholt einen Teil, den der Link schon enthält</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;: %2</source>
        <translation>In „%1“: %2</translation>
    </message>
    <message>
        <source>The page was closed before the vertices were saved.</source>
        <translation>Die Seite wurde geschlossen, bevor die Punkte gespeichert waren.</translation>
    </message>
    <message>
        <source>The vertex set kept from the last visit could not be read and was removed:
%1</source>
        <translation>Die beim letzten Besuch aufbewahrte Punktmenge war unlesbar und wurde entfernt:
%1</translation>
    </message>
</context>
<context>
    <name>kurvano::WebShare</name>
    <message>
        <source>Share…</source>
        <translation>Teilen…</translation>
    </message>
    <message>
        <source>Share the set: its link, a snippet for a course page and a QR code</source>
        <translation>Die Punkte teilen: ihr Link, ein Baustein für eine Kursseite und ein QR-Code</translation>
    </message>
    <message>
        <source>Share the vertex set</source>
        <translation>Die Punkte teilen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>For a course page</source>
        <translation>Für eine Kursseite</translation>
    </message>
    <message>
        <source>Copy snippet</source>
        <translation>Baustein kopieren</translation>
    </message>
    <message>
        <source>The link as a QR code</source>
        <translation>Der Link als QR-Code</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Kopiert.</translation>
    </message>
    <message>
        <source>The browser does not let the page copy here: select the text and copy it.</source>
        <translation>Der Browser lässt hier nicht kopieren: Text markieren und selbst kopieren.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This page was opened from a file: its link opens the set on this computer only.</source>
        <translation>Aus einer Datei geöffnet: Der Link öffnet die Punkte nur auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>kurvano::WorkingArguments</name>
    <message>
        <source>--form %1: expected expanded, lagrange or newton</source>
        <translation>--form %1: erwartet expanded, lagrange oder newton</translation>
    </message>
    <message>
        <source>--orientation %1: expected screen or math</source>
        <translation>--orientation %1: erwartet screen oder math</translation>
    </message>
    <message>
        <source>--tableau %1: expected a column 0 ... 409</source>
        <translation>--tableau %1: erwartet eine Spalte 0 ... 409</translation>
    </message>
    <message>
        <source>--overlay %1: expected basis or newton</source>
        <translation>--overlay %1: erwartet basis oder newton</translation>
    </message>
    <message>
        <source>--form: give it with --formula</source>
        <translation>--form: nur zusammen mit --formula</translation>
    </message>
    <message>
        <source>--tableau and -o -: the tableau and the picture cannot both go to standard output</source>
        <translation>--tableau und -o -: Tableau und Bild passen nicht beide in die Standardausgabe</translation>
    </message>
    <message>
        <source>--orientation: give it with --formula or --tableau (pictures keep pixels)</source>
        <translation>--orientation: nur mit --formula oder --tableau (Bilder bleiben in Pixeln)</translation>
    </message>
    <message>
        <source>--overlay: name a picture to draw it on</source>
        <translation>--overlay: nennen Sie ein Bild, in das gezeichnet wird</translation>
    </message>
</context>
<context>
    <name>kurvano::WorkingHelp</name>
    <message>
        <source>
Forms: --form lagrange prints p(x) as the sum of y_i l_i(x) with every l_i
written out, --form newton as Newton&apos;s form with its divided differences;
both one line. --tableau X prints Neville&apos;s tableau at the column X, one
entry P[i..j] a line: exact, in decimal, and the 80-bit value the curve is
drawn with; then the row the curve passes at X. --orientation math writes
both with y upwards from the bottom row, y&apos; = 289 - y; files and pictures
keep pixels.
  kurvano-render --formula --form newton --orientation math 50,100 133,200
  kurvano-render --tableau 100 --overlay basis 50,100 133,200 312,150 c.png
</source>
        <translation>
Formen: --form lagrange gibt p(x) als Summe der y_i l_i(x) aus, jedes l_i
ausgeschrieben, --form newton als Newton-Form mit ihren dividierten
Differenzen; beide in einer Zeile. --tableau X gibt Nevilles Tableau in der
Spalte X aus, ein Eintrag P[i..j] je Zeile: exakt, dezimal und der 80-Bit-Wert,
mit dem die Kurve gezeichnet wird; dann die Zeile, durch die die Kurve bei X
geht. --orientation math schreibt beides mit y nach oben ab der untersten
Zeile, y&apos; = 289 - y; Dateien und Bilder bleiben in Pixeln.
  kurvano-render --formula --form newton --orientation math 50,100 133,200
  kurvano-render --tableau 100 --overlay basis 50,100 133,200 312,150 c.png
</translation>
    </message>
</context>
<context>
    <name>kurvano::WorkingTool</name>
    <message>
        <source>cannot write the tableau: %1</source>
        <translation>das Tableau kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>kurvano::WorkingView</name>
    <message>
        <source>Working</source>
        <translation>Rechenweg</translation>
    </message>
    <message>
        <source>Lagrange basis at x = %1</source>
        <translation>Lagrange-Basis bei x = %1</translation>
    </message>
    <message>
        <source>Neville at x = %1: exact, then the 80-bit value the curve is drawn with</source>
        <translation>Neville bei x = %1: exakt, darunter der 80-Bit-Wert der gezeichneten Kurve</translation>
    </message>
    <message>
        <source>Kurvano! - Working</source>
        <translation>Kurvano! - Rechenweg</translation>
    </message>
    <message>
        <source>&amp;Coordinates:</source>
        <translation>&amp;Koordinaten:</translation>
    </message>
    <message>
        <source>Screen pixels (y downwards)</source>
        <translation>Bildschirmpixel (y nach unten)</translation>
    </message>
    <message>
        <source>Mathematical (y upwards)</source>
        <translation>Mathematisch (y nach oben)</translation>
    </message>
    <message>
        <source>&amp;Basis curves</source>
        <translation>&amp;Basiskurven</translation>
    </message>
    <message>
        <source>&amp;Newton partial sums</source>
        <translation>&amp;Newton-Teilsummen</translation>
    </message>
    <message>
        <source>&amp;Lesson set:</source>
        <translation>&amp;Lernbeispiel:</translation>
    </message>
    <message>
        <source>Runge, equally spaced nodes</source>
        <translation>Runge, äquidistante Stützstellen</translation>
    </message>
    <message>
        <source>Runge, Chebyshev nodes</source>
        <translation>Runge, Tschebyschow-Stützstellen</translation>
    </message>
    <message>
        <source>A line</source>
        <translation>Eine Gerade</translation>
    </message>
    <message>
        <source>A parabola</source>
        <translation>Eine Parabel</translation>
    </message>
    <message>
        <source>An outlier</source>
        <translation>Ein Ausreißer</translation>
    </message>
    <message>
        <source>&amp;Show set</source>
        <translation>&amp;Zeigen</translation>
    </message>
    <message>
        <source>&amp;Formula</source>
        <translation>&amp;Formel</translation>
    </message>
    <message>
        <source>&amp;Divided differences</source>
        <translation>&amp;Dividierte Differenzen</translation>
    </message>
    <message>
        <source>Ne&amp;ville at x</source>
        <translation>Ne&amp;ville bei x</translation>
    </message>
    <message>
        <source>Lagrange b&amp;asis</source>
        <translation>Lagrange-B&amp;asis</translation>
    </message>
    <message>
        <source>Copy LaTeX: &amp;expanded</source>
        <translation>LaTeX kopieren: &amp;entwickelt</translation>
    </message>
    <message>
        <source>Copy LaTeX: la&amp;grange</source>
        <translation>LaTeX kopieren: la&amp;grange</translation>
    </message>
    <message>
        <source>Copy LaTeX: ne&amp;wton</source>
        <translation>LaTeX kopieren: ne&amp;wton</translation>
    </message>
    <message>
        <source>&amp;x:</source>
        <translation>&amp;x:</translation>
    </message>
    <message>
        <source>The top row holds the Newton coefficients.</source>
        <translation>Die oberste Zeile enthält die Newton-Koeffizienten.</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Ausmultipliziert</translation>
    </message>
    <message>
        <source>Lagrange form</source>
        <translation>Lagrange-Form</translation>
    </message>
    <message>
        <source>Newton form</source>
        <translation>Newton-Form</translation>
    </message>
    <message>
        <source>Newton coefficient</source>
        <translation>Newton-Koeffizient</translation>
    </message>
    <message>
        <source>p(%1) = %2, drawn at row %3</source>
        <translation>p(%1) = %2, gezeichnet in Zeile %3</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>dezimal</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>kurvano::Worksheet</name>
    <message>
        <source>Vertex</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>The curve by Lagrange&apos;s formula</source>
        <translation>Die Kurve nach der Formel von Lagrange</translation>
    </message>
    <message>
        <source>The curve by Neville&apos;s scheme</source>
        <translation>Die Kurve nach dem Schema von Neville</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
</context>
<context>
    <name>kurvano::main_layout</name>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Punkte:</translation>
    </message>
    <message>
        <source>P&amp;recision:</source>
        <translation>&amp;Genauigkeit:</translation>
    </message>
    <message>
        <source>&amp;Draw vertex</source>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>Draw random vertex</source>
        <translation>Zufällige Punkte setzen</translation>
    </message>
    <message>
        <source>Number of points (to random)</source>
        <translation>Anzahl der Punkte (zum Würfeln)</translation>
    </message>
    <message>
        <source>Precision in interactive move (1=best)</source>
        <translation>Genauigkeit beim Ziehen (1=beste)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Just exit :(</source>
        <translation>Einfach beenden :(</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Some help</source>
        <translation>Ein wenig Hilfe</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Choose method of interpolation</source>
        <translation>Interpolationsmethode wählen</translation>
    </message>
    <message>
        <source>&amp;Show Pos.</source>
        <translation>P&amp;osition</translation>
    </message>
    <message>
        <source>Shows position in interactive move</source>
        <translation>Zeigt die Position beim Ziehen</translation>
    </message>
    <message>
        <source>&amp;Lagrange</source>
        <translation>&amp;Lagrange</translation>
    </message>
    <message>
        <source>&amp;Nevill</source>
        <translation>&amp;Nevill</translation>
    </message>
    <message>
        <source>N&amp;ewton</source>
        <translation>N&amp;ewton</translation>
    </message>
</context>
</TS>
