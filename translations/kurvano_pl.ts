<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>kurvano::AccessibleNames</name>
    <message>
        <source>%1 icon</source>
        <translation>Ikona %1</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>No vertex under the pointer</source>
        <translation>Brak punktu pod wskaźnikiem</translation>
    </message>
</context>
<context>
    <name>kurvano::Announcements</name>
    <message>
        <source>Testing, about 3 seconds</source>
        <translation>Test trwa około 3 sekund</translation>
    </message>
    <message>
        <source>Lagrange: %1, Nevill: %2, Newton: %3 points per second</source>
        <translation>Lagrange: %1, Nevill: %2, Newton: %3 punktów na sekundę</translation>
    </message>
    <message>
        <source>Opening %1</source>
        <translation>Otwieranie %1</translation>
    </message>
    <message numerus="yes">
        <source>Drawn: %n vertex, %1</source>
        <translation>
            <numerusform>Wylosowano: %n punkt, %1</numerusform>
            <numerusform>Wylosowano: %n punkty, %1</numerusform>
            <numerusform>Wylosowano: %n punktów, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Drawn: %n vertices, %1</source>
        <translation>
            <numerusform>Wylosowano: %n punkt, %1</numerusform>
            <numerusform>Wylosowano: %n punkty, %1</numerusform>
            <numerusform>Wylosowano: %n punktów, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vertex, %1</source>
        <translation>
            <numerusform>%n punkt, %1</numerusform>
            <numerusform>%n punkty, %1</numerusform>
            <numerusform>%n punktów, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vertices, %1</source>
        <translation>
            <numerusform>%n punkt, %1</numerusform>
            <numerusform>%n punkty, %1</numerusform>
            <numerusform>%n punktów, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n vertex, %1</source>
        <translation>
            <numerusform>Cofnięto: %n punkt, %1</numerusform>
            <numerusform>Cofnięto: %n punkty, %1</numerusform>
            <numerusform>Cofnięto: %n punktów, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n vertices, %1</source>
        <translation>
            <numerusform>Cofnięto: %n punkt, %1</numerusform>
            <numerusform>Cofnięto: %n punkty, %1</numerusform>
            <numerusform>Cofnięto: %n punktów, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %n vertex, %1</source>
        <translation>
            <numerusform>Przywrócono: %n punkt, %1</numerusform>
            <numerusform>Przywrócono: %n punkty, %1</numerusform>
            <numerusform>Przywrócono: %n punktów, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Redone: %n vertices, %1</source>
        <translation>
            <numerusform>Przywrócono: %n punkt, %1</numerusform>
            <numerusform>Przywrócono: %n punkty, %1</numerusform>
            <numerusform>Przywrócono: %n punktów, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kurvano::Application</name>
    <message>
        <source>Unknown failure in an event handler.</source>
        <translation>Nieznany błąd w obsłudze zdarzenia.</translation>
    </message>
</context>
<context>
    <name>kurvano::ClassroomMenu</name>
    <message>
        <source>&amp;Share with the class…</source>
        <translation>&amp;Udostępnij klasie…</translation>
    </message>
</context>
<context>
    <name>kurvano::ClassroomPage</name>
    <message>
        <source>Class</source>
        <translation>Klasa</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Hand in</source>
        <translation>Oddaj</translation>
    </message>
    <message>
        <source>Edit my own copy</source>
        <translation>Edytuj własną kopię</translation>
    </message>
    <message>
        <source>Follow the teacher</source>
        <translation>Śledź nauczyciela</translation>
    </message>
    <message>
        <source>Connecting to the teacher…</source>
        <translation>Łączenie z nauczycielem…</translation>
    </message>
    <message>
        <source>Following the teacher&apos;s curve</source>
        <translation>Śledzisz krzywą nauczyciela</translation>
    </message>
    <message>
        <source>Editing your own copy</source>
        <translation>Edytujesz własną kopię</translation>
    </message>
    <message>
        <source>The teacher&apos;s set could not be shown: %1</source>
        <translation>Nie można pokazać punktów nauczyciela: %1</translation>
    </message>
    <message>
        <source>Handing in…</source>
        <translation>Oddawanie…</translation>
    </message>
    <message>
        <source>Handed in: the teacher can show your curve now.</source>
        <translation>Oddano: nauczyciel może teraz pokazać twoją krzywą.</translation>
    </message>
    <message>
        <source>Not handed in: %1</source>
        <translation>Nie oddano: %1</translation>
    </message>
    <message>
        <source>The teacher cannot be reached: the link or its code is not right.</source>
        <translation>Nie można połączyć się z nauczycielem: link lub kod jest błędny.</translation>
    </message>
</context>
<context>
    <name>kurvano::ClassroomShare</name>
    <message>
        <source>this computer is on no network but itself; choose an address with --address</source>
        <translation>ten komputer nie jest połączony z żadną siecią; wybierz adres przez --address</translation>
    </message>
</context>
<context>
    <name>kurvano::ClassroomWindow</name>
    <message>
        <source>Share with the class</source>
        <translation>Udostępnij klasie</translation>
    </message>
    <message>
        <source>Students open this address on the room&apos;s network, or scan the code:</source>
        <translation>Uczniowie otwierają ten adres w sieci sali albo skanują kod:</translation>
    </message>
    <message>
        <source>&amp;Stop sharing</source>
        <translation>&amp;Zakończ udostępnianie</translation>
    </message>
    <message>
        <source>Handed in: none yet</source>
        <translation>Oddane: jeszcze nic</translation>
    </message>
    <message>
        <source>Join code: %1</source>
        <translation>Kod dołączenia: %1</translation>
    </message>
    <message>
        <source>The class cannot be shared: %1</source>
        <translation>Nie można udostępnić klasie: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n following</source>
        <translation>
            <numerusform>%n śledzi</numerusform>
            <numerusform>%n śledzą</numerusform>
            <numerusform>%n śledzi</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(bez imienia)</translation>
    </message>
    <message>
        <source>Open this set on the main window</source>
        <translation>Otwórz te punkty w oknie głównym</translation>
    </message>
    <message>
        <source>Open the set of %1</source>
        <translation>Otwórz punkty: %1</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Dismiss the set of %1</source>
        <translation>Odrzuć punkty: %1</translation>
    </message>
    <message numerus="yes">
        <source>Handed in: %n</source>
        <translation>
            <numerusform>Oddane: %n</numerusform>
            <numerusform>Oddane: %n</numerusform>
            <numerusform>Oddane: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Share with the class: %n handed in</source>
        <translation>
            <numerusform>Udostępnij klasie: %n oddany</numerusform>
            <numerusform>Udostępnij klasie: %n oddane</numerusform>
            <numerusform>Udostępnij klasie: %n oddanych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kurvano::ClipboardActions</name>
    <message>
        <source>The clipboard holds no text to paste.</source>
        <translation>Schowek nie zawiera tekstu do wklejenia.</translation>
    </message>
    <message>
        <source>The clipboard holds no vertex list that can be pasted:
%1</source>
        <translation>Schowek nie zawiera listy punktów, którą można wkleić:
%1</translation>
    </message>
</context>
<context>
    <name>kurvano::CommandLine</name>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <translation>wyświetl tę pomoc i zakończ</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>wyświetl wersję i zakończ</translation>
    </message>
    <message>
        <source>write the picture to FILE (&apos;-&apos; for standard output)</source>
        <translation>zapisz obraz do pliku PLIK (&apos;-&apos;: standardowe wyjście)</translation>
    </message>
    <message>
        <source>read the vertices from the vertex file FILE</source>
        <translation>wczytaj punkty z pliku punktów PLIK</translation>
    </message>
    <message>
        <source>print the exact formula of the polynomial</source>
        <translation>wypisz dokładny wzór wielomianu</translation>
    </message>
    <message>
        <source>lagrange (the default) or neville</source>
        <translation>lagrange (domyślnie) lub neville</translation>
    </message>
    <message>
        <source>the sampling step, 1 (finest, the default) ... 20</source>
        <translation>krok próbkowania, 1 (najdokładniej, domyślnie) ... 20</translation>
    </message>
    <message>
        <source>show the whole window N times as large (1 ... 4, or fit)</source>
        <translation>pokaż całe okno N razy większe (1 ... 4 lub fit)</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>unexpected value after &apos;%1&apos;</source>
        <translation>nieoczekiwana wartość po &apos;%1&apos;</translation>
    </message>
    <message>
        <source>missing value after &apos;%1&apos;</source>
        <translation>brak wartości po &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1; see &apos;%2 --help&apos;</source>
        <translation>%1; zob. &apos;%2 --help&apos;</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>METHOD</source>
        <translation>METODA</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>the address of a web edition, for Share&apos;s links</source>
        <translation>adres wydania internetowego, dla linków z Udostępnij</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>KAT</translation>
    </message>
    <message>
        <source>the web edition&apos;s folder to serve to the class</source>
        <translation>katalog wydania webowego dla klasy</translation>
    </message>
    <message>
        <source>share with the class: serve the page to the room</source>
        <translation>udostępnij klasie: strona dla sali</translation>
    </message>
    <message>
        <source>the address to serve the class on (default: the LAN&apos;s)</source>
        <translation>adres dla klasy (domyślnie adres w sieci lokalnej)</translation>
    </message>
    <message>
        <source>the port to serve the class on (1 ... 65535)</source>
        <translation>port dla klasy (1 ... 65535)</translation>
    </message>
    <message>
        <source>FORM</source>
        <translation>POSTAĆ</translation>
    </message>
    <message>
        <source>--formula as expanded (default), lagrange or newton</source>
        <translation>--formula jako expanded (domyślnie), lagrange, newton</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>print Neville&apos;s tableau at column X (0 ... 409)</source>
        <translation>wypisz tablicę Neville&apos;a w kolumnie X (0 ... 409)</translation>
    </message>
    <message>
        <source>WAY</source>
        <translation>KIER</translation>
    </message>
    <message>
        <source>of the formula and tableau: screen or math (y up)</source>
        <translation>wzoru i tablicy: screen lub math (y w górę)</translation>
    </message>
    <message>
        <source>CURVES</source>
        <translation>KRZYWE</translation>
    </message>
    <message>
        <source>draw basis (y_i l_i(x)) or newton (partial sums)</source>
        <translation>rysuj basis (y_i l_i(x)), newton (sumy częściowe)</translation>
    </message>
</context>
<context>
    <name>kurvano::DisplayCheck</name>
    <message>
        <source>the toolkit found no screen</source>
        <translation>biblioteka interfejsu nie znalazła ekranu</translation>
    </message>
    <message>
        <source>the toolkit has no pixel format for it (8-bit colour-mapped displays are not supported)</source>
        <translation>brak formatu pikseli dla tego ekranu (ekrany 8-bitowe z paletą nie są obsługiwane)</translation>
    </message>
</context>
<context>
    <name>kurvano::ExportActions</name>
    <message>
        <source>SVG picture</source>
        <translation>Obraz SVG</translation>
    </message>
    <message>
        <source>PDF worksheet</source>
        <translation>Karta pracy PDF</translation>
    </message>
    <message>
        <source>pgfplots figure for LaTeX</source>
        <translation>Rysunek pgfplots dla LaTeX-a</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <translation>Obraz PNG</translation>
    </message>
    <message>
        <source>Export the plot</source>
        <translation>Eksportuj wykres</translation>
    </message>
    <message>
        <source>The plot could not be exported to %1:
the name does not end in .svg, .pdf, .tex or .png, which name the formats.</source>
        <translation>Nie udało się wyeksportować wykresu do %1:
nazwa nie kończy się na .svg, .pdf, .tex ani .png, które wskazują format.</translation>
    </message>
    <message>
        <source>The plot could not be exported to %1:
%2</source>
        <translation>Nie udało się wyeksportować wykresu do %1:
%2</translation>
    </message>
</context>
<context>
    <name>kurvano::PlotAccessible</name>
    <message>
        <source>no curve</source>
        <translation>brak krzywej</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Wykres</translation>
    </message>
    <message numerus="yes">
        <source>%1 curve, %n vertex: %2</source>
        <translation>
            <numerusform>krzywa %1, %n punkt: %2</numerusform>
            <numerusform>krzywa %1, %n punkty: %2</numerusform>
            <numerusform>krzywa %1, %n punktów: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 curve, %n vertices: %2</source>
        <translation>
            <numerusform>krzywa %1, %n punkt: %2</numerusform>
            <numerusform>krzywa %1, %n punkty: %2</numerusform>
            <numerusform>krzywa %1, %n punktów: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kurvano::PlotFormula</name>
    <message>
        <source>Formula</source>
        <translation>Wzór</translation>
    </message>
    <message numerus="yes">
        <source>%1 curve, %n vertex</source>
        <translation>
            <numerusform>krzywa %1, %n punkt</numerusform>
            <numerusform>krzywa %1, %n punkty</numerusform>
            <numerusform>krzywa %1, %n punktów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 curve, %n vertices</source>
        <translation>
            <numerusform>krzywa %1, %n punkt</numerusform>
            <numerusform>krzywa %1, %n punkty</numerusform>
            <numerusform>krzywa %1, %n punktów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kurvano::PlotExportOptions</name>
    <message>
        <source>--format %1: expected png, svg, tikz or pdf</source>
        <translation>--format %1: oczekiwano png, svg, tikz lub pdf</translation>
    </message>
    <message>
        <source>output path %1: the extension names no format (.png, .svg, .tex, .pdf); name one with --format</source>
        <translation>ścieżka wyjściowa %1: rozszerzenie nie określa formatu (.png, .svg, .tex, .pdf), zob. --format</translation>
    </message>
    <message>
        <source>--tikz-picture: only with the tikz format</source>
        <translation>--tikz-picture: tylko z formatem tikz</translation>
    </message>
    <message>
        <source>--paper %1: expected a4 or letter</source>
        <translation>--paper %1: oczekiwano a4 lub letter</translation>
    </message>
    <message>
        <source>--paper: only with the pdf format</source>
        <translation>--paper: tylko z formatem pdf</translation>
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
Formaty: rozszerzenie wyjścia (.png, .svg, .tex, .pdf) lub --format wskazuje
format: png, obraz jak w oknie; svg, ten sam obraz jako SVG; tikz, rysunek
pgfplots w samodzielnym dokumencie LaTeX (samo tikzpicture z --tikz-picture);
pdf, karta pracy z wykresem, punktami i wzorem (--paper a4 lub letter).
Przykład:
  kurvano-render --points arch.kurvano arch.tex
</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>png, svg, tikz or pdf (default: the output&apos;s extension)</source>
        <translation>png, svg, tikz lub pdf; domyślnie wg rozszerzenia</translation>
    </message>
    <message>
        <source>with tikz: the tikzpicture alone, to \input</source>
        <translation>z tikz: samo tikzpicture, do \input</translation>
    </message>
    <message>
        <source>SIZE</source>
        <translation>ROZMIAR</translation>
    </message>
    <message>
        <source>with pdf: a4 (the default) or letter</source>
        <translation>z pdf: a4 (domyślnie) lub letter</translation>
    </message>
    <message>
        <source>cannot make the %1 file: %2</source>
        <translation>nie można utworzyć pliku %1: %2</translation>
    </message>
    <message>
        <source>--tikz-exact: only with the tikz format</source>
        <translation>--tikz-exact: tylko z formatem tikz</translation>
    </message>
    <message>
        <source>with tikz: the exact polynomial drawn as well</source>
        <translation>z tikz: narysuj też dokładny wielomian</translation>
    </message>
</context>
<context>
    <name>kurvano::Program</name>
    <message>
        <source>cannot draw on this display: %1</source>
        <translation>nie można rysować na tym wyświetlaczu: %1</translation>
    </message>
</context>
<context>
    <name>kurvano::ProgramArguments</name>
    <message>
        <source>unexpected argument &apos;%1&apos; after the vertex file</source>
        <translation>nieoczekiwany argument &apos;%1&apos; po pliku punktów</translation>
    </message>
    <message>
        <source>--zoom &apos;%1&apos;: the zoom must be a whole number 1 ... 4 or fit</source>
        <translation>--zoom &apos;%1&apos;: powiększenie musi być liczbą całkowitą 1 ... 4 lub fit</translation>
    </message>
    <message>
        <source>--web-address &apos;%1&apos;: give the address of a web edition, beginning with https:// or http://</source>
        <translation>--web-address &apos;%1&apos;: podaj adres wydania internetowego, od https:// lub http://</translation>
    </message>
    <message>
        <source>--address &apos;%1&apos;: not an IP address</source>
        <translation>--address &apos;%1&apos;: to nie jest adres IP</translation>
    </message>
    <message>
        <source>--port &apos;%1&apos;: the port must be a whole number 1 ... 65535</source>
        <translation>--port &apos;%1&apos;: port musi być liczbą całkowitą 1 ... 65535</translation>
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
        <translation>Użycie: kurvano [OPCJA]... [PLIK]
Kurvano! uczy interpolacji wielomianowej: umieść na wykresie od jednego do
dziesięciu punktów, a program narysuje jedyny przechodzący przez nie wielomian,
wzorem Lagrange&apos;a lub schematem Neville&apos;a, rysowany na nowo podczas
przeciągania punktu.
Z PLIKIEM, plikiem punktów (jeden X,Y w wierszu; &apos;#&apos; zaczyna komentarz), okno
startuje z jego punktami zamiast z losowym zestawem startowym.

</translation>
    </message>
    <message>
        <source>
Qt&apos;s own options, such as -platform NAME, apply as well.
The keys and mouse gestures: man kurvano, or Help in the window.
</source>
        <translation>
Działają też opcje biblioteki okien, np. -platform NAZWA.
Klawisze i gesty myszy: man kurvano lub Pomoc w oknie.
</translation>
    </message>
    <message>
        <source>--zoom %1 does not fit the screen (%2 x %3); shown at --zoom %4</source>
        <translation>--zoom %1 nie mieści się na ekranie (%2 x %3); pokazano z --zoom %4</translation>
    </message>
</context>
<context>
    <name>kurvano::RecoveryFile</name>
    <message>
        <source>Restore the vertex set you were editing?</source>
        <translation>Przywrócić edytowany zestaw punktów?</translation>
    </message>
    <message>
        <source>The program ended before the vertices were saved.</source>
        <translation>Program zakończył się, zanim punkty zostały zapisane.</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>Póź&amp;niej</translation>
    </message>
    <message>
        <source>the unsaved vertices cannot be kept in %1: %2</source>
        <translation>niezapisanych punktów nie można przechować w %1: %2</translation>
    </message>
    <message>
        <source>The file was set aside as %1.</source>
        <translation>Plik odłożono jako %1.</translation>
    </message>
    <message>
        <source>The file stays where it is.</source>
        <translation>Plik pozostaje na swoim miejscu.</translation>
    </message>
    <message>
        <source>The vertices kept from an earlier run could not be read from %1:
%2</source>
        <translation>Nie udało się odczytać punktów z poprzedniego uruchomienia z %1:
%2</translation>
    </message>
</context>
<context>
    <name>kurvano::RefusalReason</name>
    <message>
        <source>X and Y take no sign</source>
        <translation>X i Y zapisuje się bez znaku</translation>
    </message>
    <message>
        <source>X and Y must be whole numbers in the digits 0-9</source>
        <translation>X i Y muszą być liczbami całkowitymi zapisanymi cyframi 0-9</translation>
    </message>
    <message>
        <source>a number beyond 32 bits</source>
        <translation>liczba przekraczająca 32 bity</translation>
    </message>
    <message>
        <source>expected two whole numbers such as 50,100</source>
        <translation>oczekiwano dwóch liczb całkowitych, np. 50,100</translation>
    </message>
    <message>
        <source>a carriage return without a line feed</source>
        <translation>znak powrotu karetki bez znaku nowego wiersza</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>znak sterujący</translation>
    </message>
    <message>
        <source>bytes that are not UTF-8</source>
        <translation>bajty, które nie są w UTF-8</translation>
    </message>
    <message>
        <source>larger than 64 KiB</source>
        <translation>większy niż 64 KiB</translation>
    </message>
    <message>
        <source>no vertex: a vertex set holds 1 ... 10 vertices</source>
        <translation>brak punktów: zestaw ma od 1 do 10 punktów</translation>
    </message>
    <message>
        <source>more than 10 vertices</source>
        <translation>więcej niż 10 punktów</translation>
    </message>
    <message>
        <source>outside the field 10 ... 400 x 10 ... 280</source>
        <translation>poza polem 10 ... 400 x 10 ... 280</translation>
    </message>
    <message>
        <source>within 8 pixels in x of another vertex</source>
        <translation>w x najwyżej 8 pikseli od innego punktu</translation>
    </message>
    <message>
        <source>a folder, not a vertex file</source>
        <translation>folder, a nie plik punktów</translation>
    </message>
    <message>
        <source>a pipe, not a vertex file</source>
        <translation>potok, a nie plik punktów</translation>
    </message>
    <message>
        <source>a device, not a vertex file</source>
        <translation>urządzenie, a nie plik punktów</translation>
    </message>
    <message>
        <source>a socket, not a vertex file</source>
        <translation>gniazdo, a nie plik punktów</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>is a folder</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>longer than %n bytes</source>
        <translation>
            <numerusform>dłuższy niż %n bajt</numerusform>
            <numerusform>dłuższy niż %n bajty</numerusform>
            <numerusform>dłuższy niż %n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is within 8 pixels in x of %2 on line %3</source>
        <translation>%1 leży w x najwyżej 8 pikseli od %2 z wiersza %3</translation>
    </message>
    <message>
        <source>empty file name</source>
        <translation>pusta nazwa pliku</translation>
    </message>
    <message>
        <source>cannot flush standard output</source>
        <translation>nie można opróżnić bufora standardowego wyjścia</translation>
    </message>
</context>
<context>
    <name>kurvano::RenderArguments</name>
    <message>
        <source>--output: empty output path</source>
        <translation>--output: pusta ścieżka wyjściowa</translation>
    </message>
    <message>
        <source>missing output path: name it with -o FILE or as a last argument ending in .png</source>
        <translation>brak ścieżki wyjściowej: podaj -o PLIK lub ostatni argument z końcówką .png</translation>
    </message>
    <message>
        <source>output path %1: write a file name that begins with &apos;-&apos; as ./%2</source>
        <translation>ścieżka wyjściowa %1: nazwę pliku zaczynającą się od &apos;-&apos; zapisz jako ./%2</translation>
    </message>
    <message>
        <source>--formula and -o -: the formula and the picture cannot both go to standard output</source>
        <translation>--formula i -o -: wzór i obraz nie mogą naraz trafić na standardowe wyjście</translation>
    </message>
    <message>
        <source>--points: give the vertices in the file or on the command line, not both</source>
        <translation>--points: podaj punkty w pliku albo w wierszu poleceń, nie w obu miejscach</translation>
    </message>
    <message>
        <source>--method %1: expected lagrange or neville</source>
        <translation>--method %1: oczekiwano lagrange lub neville</translation>
    </message>
    <message>
        <source>--step %1: not an integer</source>
        <translation>--step %1: to nie jest liczba całkowita</translation>
    </message>
    <message>
        <source>--step %1: the step must be 1 ... 20</source>
        <translation>--step %1: krok musi wynosić 1 ... 20</translation>
    </message>
    <message>
        <source>argument &apos;-&apos;: to write to standard output, use -o -</source>
        <translation>argument &apos;-&apos;: aby pisać na standardowe wyjście, użyj -o -</translation>
    </message>
    <message>
        <source>argument %1: write a file name that begins with &apos;-&apos; as ./%2</source>
        <translation>argument %1: nazwę pliku zaczynającą się od &apos;-&apos; zapisz jako ./%2</translation>
    </message>
    <message>
        <source>argument %1: the output is already named by --output</source>
        <translation>argument %1: wyjście jest już podane przez --output</translation>
    </message>
    <message>
        <source>vertex %1: %2</source>
        <translation>punkt %1: %2</translation>
    </message>
    <message>
        <source>within 8 pixels in x of %1</source>
        <translation>w x najwyżej 8 pikseli od %1</translation>
    </message>
    <message>
        <source>--points: empty file name</source>
        <translation>--points: pusta nazwa pliku</translation>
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
        <translation>Użycie: kurvano-render [OPCJA]... [X,Y]... OBRAZ.png
        kurvano-render [OPCJA]... -o PLIK [X,Y]...
        kurvano-render --formula [OPCJA]... [X,Y]... [OBRAZ.png]
Rysuje wykres tak, jak pokazuje go okno Kurvano! po odświeżeniu: pole
i krzywą przez punkty, i zapisuje go jako obraz PNG. Z --formula wypisuje
także dokładny wzór wielomianu krzywej, a gdy nie podano wyjścia, sam wzór.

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
Punkty: od jednej do dziesięciu par X,Y liczb całkowitych z cyfr 0-9, X
w zakresie 10 ... 400, Y w zakresie 10 ... 280, co najmniej 9 pikseli od
siebie w X: w wierszu poleceń lub w pliku punktów (--points) z tekstem UTF-8,
jeden X,Y w wierszu, gdzie &apos;#&apos; zaczyna komentarz. Bez punktów powstaje obraz
startowy.
Wyjście: wskazane przez --output albo przez ostatni argument kończący się
na .png. Nazwa pliku zaczynająca się od &apos;-&apos; jest zapisywana jako ./-nazwa.

Wzór: jeden wiersz na potęgę, od najwyższej, x^k&lt;TAB&gt;dokładnie&lt;TAB&gt;dziesiętnie,
współczynnik jako ułamek nieskracalny p/q (liczba całkowita, gdy q = 1) i z 17
cyframi znaczącymi (jak %.17g w printf, z dokładnej wartości); potem jeden
wiersz p(x) = ... w zwykłej postaci.

Kod wyjścia: 0, gdy wszystko zapisano, 1, gdy nie można zapisać obrazu lub
wzoru, 2 przy błędnym argumencie lub pliku punktów (nic nie jest zapisywane).

Przykłady:
  kurvano-render --method neville 50,100 133,200 312,150 curve.png
  kurvano-render --formula --points arch.kurvano
</translation>
    </message>
</context>
<context>
    <name>kurvano::RenderTool</name>
    <message>
        <source>cannot encode the picture as PNG</source>
        <translation>nie można zakodować obrazu jako PNG</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>nie można zapisać &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot write the formula: %1</source>
        <translation>nie można zapisać wzoru: %1</translation>
    </message>
</context>
<context>
    <name>kurvano::ShareDialog</name>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>&amp;Copy link</source>
        <translation>&amp;Kopiuj link</translation>
    </message>
    <message>
        <source>The link as a QR code</source>
        <translation>Link jako kod QR</translation>
    </message>
    <message>
        <source>Share needs the address of a web edition of Kurvano!: start the program with --web-address URL, or write WebAddress=URL under [Share] in the settings file %1.</source>
        <translation>Udostępnianie wymaga adresu wydania internetowego Kurvano!: uruchom program z --web-address URL albo wpisz WebAddress=URL w sekcji [Share] pliku ustawień %1.</translation>
    </message>
    <message>
        <source>Open the vertex set in a browser: copy the link, or read the code with a phone.</source>
        <translation>Otwórz zbiór w przeglądarce: skopiuj link albo odczytaj kod telefonem.</translation>
    </message>
    <message>
        <source>The link is too long for a QR code: copy it.</source>
        <translation>Link jest za długi na kod QR: skopiuj go.</translation>
    </message>
</context>
<context>
    <name>kurvano::SpinEdit</name>
    <message>
        <source>Increase</source>
        <translation>Zwiększ</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Zmniejsz</translation>
    </message>
</context>
<context>
    <name>kurvano::TForm2</name>
    <message>
        <source>written by</source>
        <translation>napisał</translation>
    </message>
    <message>
        <source>Test now</source>
        <translation>Testuj teraz</translation>
    </message>
    <message>
        <source>TESTING...</source>
        <translation>TESTUJĘ...</translation>
    </message>
    <message>
        <source>You can use mouse:</source>
        <translation>Możesz używać myszy:</translation>
    </message>
    <message>
        <source>Left button - add/move vertex</source>
        <translation>Lewy przycisk - dodaj/przesuń punkt</translation>
    </message>
    <message>
        <source>Right button - remove vertex</source>
        <translation>Prawy przycisk - usuń punkt</translation>
    </message>
    <message>
        <source>sorry, but it&apos;s all :(</source>
        <translation>niestety, to już wszystko :(</translation>
    </message>
    <message>
        <source>%1 - Help</source>
        <translation>%1 - Pomoc</translation>
    </message>
    <message>
        <source>&amp;Author</source>
        <translation>&amp;Autor</translation>
    </message>
    <message>
        <source>&amp;Program</source>
        <translation>&amp;Program</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Speed test (points per second)</source>
        <translation>Test szybkości (punkty na sekundę)</translation>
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
        <translation>Zdjęcie autora</translation>
    </message>
    <message>
        <source>No program on this desktop could open this address:</source>
        <translation>Żaden program na tym pulpicie nie mógł otworzyć tego adresu:</translation>
    </message>
    <message>
        <source>Ctrl+Z - undo,  Ctrl+Shift+Z or Ctrl+Y - redo</source>
        <translation>Ctrl+Z - cofnij,  Ctrl+Shift+Z lub Ctrl+Y - ponów</translation>
    </message>
    <message>
        <source>Ctrl+S - save,  Ctrl+Shift+S - save as</source>
        <translation>Ctrl+S - zapisz,  Ctrl+Shift+S - zapisz jako</translation>
    </message>
    <message>
        <source>Ctrl+C - copy picture and vertices,  Ctrl+V - paste</source>
        <translation>Ctrl+C - kopiuj obraz i punkty,  Ctrl+V - wklej</translation>
    </message>
    <message>
        <source>F2 - Working,  Ctrl+E - export,  Ctrl+L - share</source>
        <translation>F2 - Obliczenia,  Ctrl+E - eksport,  Ctrl+L - udostępnij</translation>
    </message>
    <message>
        <source>Ctrl+Shift+K - share with the class</source>
        <translation>Ctrl+Shift+K - udostępnij klasie</translation>
    </message>
    <message>
        <source>Tab onto the plot, then:</source>
        <translation>Tabem przejdź na wykres, a potem:</translation>
    </message>
    <message>
        <source>Ctrl+Left/Right - select a vertex,  Delete - remove it</source>
        <translation>Ctrl+Lewo/Prawo - wybierz punkt,  Delete - usuń go</translation>
    </message>
    <message>
        <source>arrows - move it,  Shift+arrows - move it by 10</source>
        <translation>strzałki - przesuń go,  Shift+strzałki - o 10</translation>
    </message>
    <message>
        <source>Insert - add a vertex</source>
        <translation>Insert - dodaj punkt</translation>
    </message>
    <message>
        <source>kurvano FILE - start with the vertices of a file</source>
        <translation>kurvano PLIK - uruchom z punktami z pliku</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Klawisze</translation>
    </message>
    <message>
        <source>Ctrl+O - open a vertex file (or drop one on the main window)</source>
        <translation>Ctrl+O - otwórz plik punktów (lub upuść go na okno główne)</translation>
    </message>
</context>
<context>
    <name>kurvano::VertexFileActions</name>
    <message>
        <source>Save vertices</source>
        <translation>Zapisz punkty</translation>
    </message>
    <message>
        <source>Open vertices</source>
        <translation>Otwórz punkty</translation>
    </message>
    <message>
        <source>Vertex files (*.%1)</source>
        <translation>Pliki punktów (*.%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>The vertices could not be saved to %1:
%2</source>
        <translation>Nie udało się zapisać punktów do %1:
%2</translation>
    </message>
    <message>
        <source>The vertices could not be opened from %1:
%2</source>
        <translation>Nie udało się otworzyć punktów z %1:
%2</translation>
    </message>
    <message>
        <source>The vertices differ from %1.
Save the changes?</source>
        <translation>Punkty różnią się od zapisanych w %1.
Zapisać zmiany?</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was opened or saved.
Overwrite it?</source>
        <translation>Plik %1 zmienił się na dysku od czasu otwarcia lub zapisu.
Zastąpić go?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>The vertices have not been saved.
Save them?</source>
        <translation>Punkty nie zostały zapisane.
Zapisać je?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Odrzuć</translation>
    </message>
</context>
<context>
    <name>kurvano::WebExport</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Export the plot as a picture, a LaTeX figure or a worksheet (PDF through print)</source>
        <translation>Eksportuj wykres jako obraz, rysunek LaTeX-a lub kartę pracy (PDF: drukowanie)</translation>
    </message>
    <message>
        <source>SVG picture (.svg)</source>
        <translation>Obraz SVG (.svg)</translation>
    </message>
    <message>
        <source>pgfplots figure for LaTeX (.tex)</source>
        <translation>Rysunek pgfplots dla LaTeX-a (.tex)</translation>
    </message>
    <message>
        <source>tikzpicture alone, to \input (.tex)</source>
        <translation>samo tikzpicture, do \input (.tex)</translation>
    </message>
    <message>
        <source>PNG picture (.png)</source>
        <translation>Obraz PNG (.png)</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Worksheet: print or save as PDF…</source>
        <translation>Karta pracy: drukuj lub zapisz jako PDF…</translation>
    </message>
    <message>
        <source>The browser could not make the PNG picture.</source>
        <translation>Przeglądarka nie mogła utworzyć obrazu PNG.</translation>
    </message>
</context>
<context>
    <name>kurvano::WebPage</name>
    <message>
        <source>Open…</source>
        <translation>Otwórz…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Open a vertex file (Ctrl+O, or drop one on the page)</source>
        <translation>Otwórz plik punktów (Ctrl+O albo upuść go na stronę)</translation>
    </message>
    <message>
        <source>Save the vertex set as a vertex file (Ctrl+S)</source>
        <translation>Zapisz zbiór punktów jako plik punktów (Ctrl+S)</translation>
    </message>
    <message>
        <source>Copy the picture and the vertices with their exact formula (Ctrl+C)</source>
        <translation>Kopiuj obraz i punkty z ich dokładnym wzorem (Ctrl+C)</translation>
    </message>
    <message>
        <source>Paste a vertex list (Ctrl+V)</source>
        <translation>Wklej listę punktów (Ctrl+V)</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Cofnij (Ctrl+Z)</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Ponów (Ctrl+Shift+Z)</translation>
    </message>
    <message>
        <source>Vertex set</source>
        <translation>Zbiór punktów</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The plot: press to add or grab a vertex, drag to move it, right-press or long-press to remove it; with the keyboard, Ctrl+arrows select a vertex, arrows move it, Delete removes it, Insert adds one</source>
        <translation>Wykres: naciśnięcie dodaje lub chwyta punkt, przeciągnięcie przesuwa, prawy przycisk lub długie przytrzymanie usuwa; Ctrl+strzałki wybierają punkt, strzałki przesuwają, Delete usuwa, Insert dodaje</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Copied the picture and the vertices with their exact formula.</source>
        <translation>Skopiowano obraz i punkty z ich dokładnym wzorem.</translation>
    </message>
    <message>
        <source>The vertices could not be opened from the link:
%1</source>
        <translation>Nie udało się otworzyć punktów z odnośnika:
%1</translation>
    </message>
    <message>
        <source>Something went wrong: %1</source>
        <translation>Coś poszło nie tak: %1</translation>
    </message>
    <message>
        <source>The curve engine could not be started in this browser: %1</source>
        <translation>Nie udało się uruchomić silnika krzywych w tej przeglądarce: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a well-formed part of a link</source>
        <translation>„%1” nie jest poprawną częścią odnośnika</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a method: lagrange or neville</source>
        <translation>„%1” nie jest metodą: lagrange lub neville</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part of a Kurvano! link (v=X,Y;X,Y... and m=lagrange or neville)</source>
        <translation>„%1” nie należy do odnośnika Kurvano! (v=X,Y;X,Y... oraz m=lagrange/neville)</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>błąd: %1</translation>
    </message>
    <message>
        <source>Vertex %1 added, vertices: %2</source>
        <translation>Dodano punkt %1, punktów: %2</translation>
    </message>
    <message>
        <source>Vertex removed, vertices left: %1</source>
        <translation>Usunięto punkt, pozostało punktów: %1</translation>
    </message>
    <message>
        <source>Vertex %1</source>
        <translation>Punkt %1</translation>
    </message>
    <message>
        <source>Random vertices drawn: %1</source>
        <translation>Wylosowano punktów: %1</translation>
    </message>
    <message>
        <source>Vertices opened: %1</source>
        <translation>Otwarto punktów: %1</translation>
    </message>
    <message>
        <source>Undone, vertices: %1</source>
        <translation>Cofnięto, punktów: %1</translation>
    </message>
    <message>
        <source>Redone, vertices: %1</source>
        <translation>Ponowiono, punktów: %1</translation>
    </message>
    <message>
        <source>The last vertex stays</source>
        <translation>Ostatni punkt zostaje</translation>
    </message>
    <message>
        <source>No room for another vertex</source>
        <translation>Brak miejsca na kolejny punkt</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nie ma czego cofnąć</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nie ma czego ponowić</translation>
    </message>
    <message>
        <source>Another vertex holds this column</source>
        <translation>W tej kolumnie jest już punkt</translation>
    </message>
    <message>
        <source>this task does not let the vertices be changed that way</source>
        <translation>to zadanie nie pozwala tak zmieniać wierzchołków</translation>
    </message>
    <message>
        <source>You can use a finger or a pen:</source>
        <translation>Możesz też używać palca lub pióra:</translation>
    </message>
    <message>
        <source>Touch - add/move vertex (the nearest one within reach)</source>
        <translation>Dotknięcie - dodaj/przesuń punkt (najbliższy w zasięgu)</translation>
    </message>
    <message>
        <source>Long press - remove vertex</source>
        <translation>Długie przytrzymanie - usuń punkt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; repeats a part the link already has</source>
        <translation>„%1” powtarza część, którą odnośnik już zawiera</translation>
    </message>
    <message>
        <source>In &quot;%1&quot;: %2</source>
        <translation>W „%1”: %2</translation>
    </message>
    <message>
        <source>The page was closed before the vertices were saved.</source>
        <translation>Strona została zamknięta, zanim punkty zostały zapisane.</translation>
    </message>
    <message>
        <source>The vertex set kept from the last visit could not be read and was removed:
%1</source>
        <translation>Nie udało się odczytać zestawu punktów z poprzedniej wizyty; usunięto go:
%1</translation>
    </message>
</context>
<context>
    <name>kurvano::WebShare</name>
    <message>
        <source>Share…</source>
        <translation>Udostępnij…</translation>
    </message>
    <message>
        <source>Share the set: its link, a snippet for a course page and a QR code</source>
        <translation>Udostępnij zbiór: jego link, fragment kodu dla strony kursu i kod QR</translation>
    </message>
    <message>
        <source>Share the vertex set</source>
        <translation>Udostępnij zbiór wierzchołków</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Kopiuj link</translation>
    </message>
    <message>
        <source>For a course page</source>
        <translation>Dla strony kursu</translation>
    </message>
    <message>
        <source>Copy snippet</source>
        <translation>Kopiuj fragment</translation>
    </message>
    <message>
        <source>The link as a QR code</source>
        <translation>Link jako kod QR</translation>
    </message>
    <message>
        <source>Copied.</source>
        <translation>Skopiowano.</translation>
    </message>
    <message>
        <source>The browser does not let the page copy here: select the text and copy it.</source>
        <translation>Przeglądarka nie pozwala tu stronie kopiować: zaznacz tekst i skopiuj go.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>This page was opened from a file: its link opens the set on this computer only.</source>
        <translation>Strona otwarta z pliku: jej link otwiera zbiór tylko na tym komputerze.</translation>
    </message>
</context>
<context>
    <name>kurvano::WorkingArguments</name>
    <message>
        <source>--form %1: expected expanded, lagrange or newton</source>
        <translation>--form %1: oczekiwano expanded, lagrange lub newton</translation>
    </message>
    <message>
        <source>--orientation %1: expected screen or math</source>
        <translation>--orientation %1: oczekiwano screen lub math</translation>
    </message>
    <message>
        <source>--tableau %1: expected a column 0 ... 409</source>
        <translation>--tableau %1: oczekiwano kolumny 0 ... 409</translation>
    </message>
    <message>
        <source>--overlay %1: expected basis or newton</source>
        <translation>--overlay %1: oczekiwano basis lub newton</translation>
    </message>
    <message>
        <source>--form: give it with --formula</source>
        <translation>--form: podaj razem z --formula</translation>
    </message>
    <message>
        <source>--tableau and -o -: the tableau and the picture cannot both go to standard output</source>
        <translation>--tableau i -o -: tablica i obraz nie mogą oba trafić na standardowe wyjście</translation>
    </message>
    <message>
        <source>--orientation: give it with --formula or --tableau (pictures keep pixels)</source>
        <translation>--orientation: podaj z --formula lub --tableau (obrazy zostają w pikselach)</translation>
    </message>
    <message>
        <source>--overlay: name a picture to draw it on</source>
        <translation>--overlay: podaj obraz, na którym ma być rysowane</translation>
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
Postacie: --form lagrange wypisuje p(x) jako sumę y_i l_i(x), każde l_i
rozpisane, --form newton jako postać Newtona z ilorazami różnicowymi; obie
w jednym wierszu. --tableau X wypisuje tablicę Neville&apos;a w kolumnie X, jeden
element P[i..j] w wierszu: dokładnie, dziesiętnie i wartość 80-bitowa, którą
rysowana jest krzywa; potem wiersz, przez który krzywa przechodzi w X.
--orientation math pisze obie z y w górę od dolnego wiersza, y&apos; = 289 - y;
pliki i obrazy zostają w pikselach.
  kurvano-render --formula --form newton --orientation math 50,100 133,200
  kurvano-render --tableau 100 --overlay basis 50,100 133,200 312,150 c.png
</translation>
    </message>
</context>
<context>
    <name>kurvano::WorkingTool</name>
    <message>
        <source>cannot write the tableau: %1</source>
        <translation>nie można zapisać tablicy: %1</translation>
    </message>
</context>
<context>
    <name>kurvano::WorkingView</name>
    <message>
        <source>Working</source>
        <translation>Obliczenia</translation>
    </message>
    <message>
        <source>Lagrange basis at x = %1</source>
        <translation>Baza Lagrange&apos;a w x = %1</translation>
    </message>
    <message>
        <source>Neville at x = %1: exact, then the 80-bit value the curve is drawn with</source>
        <translation>Neville w x = %1: dokładnie, pod spodem 80-bitowa wartość rysowanej krzywej</translation>
    </message>
    <message>
        <source>Kurvano! - Working</source>
        <translation>Kurvano! - Obliczenia</translation>
    </message>
    <message>
        <source>&amp;Coordinates:</source>
        <translation>&amp;Współrzędne:</translation>
    </message>
    <message>
        <source>Screen pixels (y downwards)</source>
        <translation>Piksele ekranu (y w dół)</translation>
    </message>
    <message>
        <source>Mathematical (y upwards)</source>
        <translation>Matematyczne (y w górę)</translation>
    </message>
    <message>
        <source>&amp;Basis curves</source>
        <translation>Krzywe &amp;bazowe</translation>
    </message>
    <message>
        <source>&amp;Newton partial sums</source>
        <translation>Sumy częściowe &amp;Newtona</translation>
    </message>
    <message>
        <source>&amp;Lesson set:</source>
        <translation>&amp;Przykład:</translation>
    </message>
    <message>
        <source>Runge, equally spaced nodes</source>
        <translation>Runge, węzły równoodległe</translation>
    </message>
    <message>
        <source>Runge, Chebyshev nodes</source>
        <translation>Runge, węzły Czebyszewa</translation>
    </message>
    <message>
        <source>A line</source>
        <translation>Prosta</translation>
    </message>
    <message>
        <source>A parabola</source>
        <translation>Parabola</translation>
    </message>
    <message>
        <source>An outlier</source>
        <translation>Punkt odstający</translation>
    </message>
    <message>
        <source>&amp;Show set</source>
        <translation>P&amp;okaż</translation>
    </message>
    <message>
        <source>&amp;Formula</source>
        <translation>W&amp;zór</translation>
    </message>
    <message>
        <source>&amp;Divided differences</source>
        <translation>&amp;Ilorazy różnicowe</translation>
    </message>
    <message>
        <source>Ne&amp;ville at x</source>
        <translation>Ne&amp;ville w x</translation>
    </message>
    <message>
        <source>Lagrange b&amp;asis</source>
        <translation>B&amp;aza Lagrange&apos;a</translation>
    </message>
    <message>
        <source>Copy LaTeX: &amp;expanded</source>
        <translation>Kopiuj LaTeX: &amp;rozwinięty</translation>
    </message>
    <message>
        <source>Copy LaTeX: la&amp;grange</source>
        <translation>Kopiuj LaTeX: la&amp;grange</translation>
    </message>
    <message>
        <source>Copy LaTeX: ne&amp;wton</source>
        <translation>Kopiuj LaTeX: n&amp;ewton</translation>
    </message>
    <message>
        <source>&amp;x:</source>
        <translation>&amp;x:</translation>
    </message>
    <message>
        <source>The top row holds the Newton coefficients.</source>
        <translation>Górny wiersz zawiera współczynniki Newtona.</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Postać rozwinięta</translation>
    </message>
    <message>
        <source>Lagrange form</source>
        <translation>Postać Lagrange&apos;a</translation>
    </message>
    <message>
        <source>Newton form</source>
        <translation>Postać Newtona</translation>
    </message>
    <message>
        <source>Newton coefficient</source>
        <translation>Współczynnik Newtona</translation>
    </message>
    <message>
        <source>p(%1) = %2, drawn at row %3</source>
        <translation>p(%1) = %2, rysowane w wierszu %3</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>dziesiętnie</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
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
        <translation>Krzywa według wzoru Lagrange’a</translation>
    </message>
    <message>
        <source>The curve by Neville&apos;s scheme</source>
        <translation>Krzywa według schematu Neville’a</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Wzór</translation>
    </message>
</context>
<context>
    <name>kurvano::main_layout</name>
    <message>
        <source>&amp;Points:</source>
        <translation>&amp;Punkty:</translation>
    </message>
    <message>
        <source>P&amp;recision:</source>
        <translation>&amp;Dokładność:</translation>
    </message>
    <message>
        <source>&amp;Draw vertex</source>
        <translation>Lo&amp;suj punkty</translation>
    </message>
    <message>
        <source>Draw random vertex</source>
        <translation>Wylosuj przypadkowe punkty</translation>
    </message>
    <message>
        <source>Number of points (to random)</source>
        <translation>Liczba punktów (do losowania)</translation>
    </message>
    <message>
        <source>Precision in interactive move (1=best)</source>
        <translation>Dokładność podczas przeciągania (1=najlepsza)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Just exit :(</source>
        <translation>Po prostu zakończ :(</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Some help</source>
        <translation>Trochę pomocy</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Choose method of interpolation</source>
        <translation>Wybierz metodę interpolacji</translation>
    </message>
    <message>
        <source>&amp;Show Pos.</source>
        <translation>Po&amp;zycja</translation>
    </message>
    <message>
        <source>Shows position in interactive move</source>
        <translation>Pokazuje pozycję podczas przeciągania</translation>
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
