<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Dateien nach Name, Größe, Datum und Inhalt finden</translation>
    </message>
    <message>
        <source>Travilo is a small desktop file finder. Say where to look (a drive, a set of drives, or a folder with all its subfolders), which names to take (wildcard masks such as *.txt), optional size and date limits and a text that must occur inside the file. Every file that passes is listed in a grid.</source>
        <translation>Travilo ist eine kleine Dateisuche für den Desktop. Sie sagen, wo gesucht wird (ein Laufwerk, mehrere Laufwerke oder ein Ordner mit allen Unterordnern), welche Namen in Frage kommen (Platzhaltermasken wie *.txt), wahlweise Grenzen für Größe und Datum sowie einen Text, der in der Datei vorkommen muss. Jede passende Datei wird in einer Tabelle aufgeführt.</translation>
    </message>
    <message>
        <source>From the list you can:</source>
        <translation>In der Liste können Sie:</translation>
    </message>
    <message>
        <source>sort it by name, full path or date</source>
        <translation>sie nach Name, vollständigem Pfad oder Datum sortieren</translation>
    </message>
    <message>
        <source>open a file with its program, copy it into another folder, or drag it out</source>
        <translation>eine Datei mit ihrem Programm öffnen, in einen anderen Ordner kopieren oder hinausziehen</translation>
    </message>
    <message>
        <source>view a file with every occurrence of the search text marked in red</source>
        <translation>eine Datei anzeigen, in der jedes Vorkommen des Suchtexts rot markiert ist</translation>
    </message>
    <message>
        <source>export the list as a text file, an HTML table or a CSV file</source>
        <translation>die Liste als Textdatei, HTML-Tabelle oder CSV-Datei exportieren</translation>
    </message>
    <message>
        <source>Travilo only reads: it never changes a file, and it never opens pipes, sockets or devices while it searches.</source>
        <translation>Travilo liest nur: Es ändert nie eine Datei und öffnet während der Suche nie Pipes, Sockets oder Geräte.</translation>
    </message>
    <message>
        <source>The main window with the criteria panel, the results grid and the status lights</source>
        <translation>Das Hauptfenster mit dem Kriterienbereich, der Ergebnistabelle und den Statusleuchten</translation>
    </message>
    <message>
        <source>First release for Linux desktops: start from a folder given on the command line or by a file manager, drag results out to other programs, sharp pictures on high-resolution screens, and a Debian package.</source>
        <translation>Erste Version für Linux-Desktops: Start in einem Ordner, der auf der Befehlszeile oder von einem Dateimanager übergeben wird, Ergebnisse in andere Programme ziehen, scharfe Bilder auf hochauflösenden Bildschirmen und ein Debian-Paket.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>File Finder</source>
        <translation>Dateisuche</translation>
    </message>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Dateien nach Name, Größe, Datum und Inhalt finden</translation>
    </message>
    <message>
        <source>find;search;grep;files;</source>
        <translation>finden;suchen;grep;Dateien;Suche;</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Travilo v1.0</source>
        <translation>Travilo v1.0</translation>
    </message>
    <message>
        <source>Travilo is used to facilitate to allocation of files on your system with specific string.</source>
        <translation>Travilo hilft Ihnen, Dateien mit einem bestimmten Text auf Ihrem System zu finden.</translation>
    </message>
    <message>
        <source>Menu commands:</source>
        <translation>Menübefehle:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Search - Select this command to begin searching</source>
        <translation>Suchen - Wählen Sie diesen Befehl, um die Suche zu beginnen</translation>
    </message>
    <message>
        <source>Close - Exit programs</source>
        <translation>Schließen - Programm beenden</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sort by name - sort listview by name</source>
        <translation>Nach Name sortieren - sortiert die Liste nach Name</translation>
    </message>
    <message>
        <source>Sort by fullpath - sort listview by fullpath</source>
        <translation>Nach vollständigem Pfad sortieren - sortiert die Liste nach vollständigem Pfad</translation>
    </message>
    <message>
        <source>Sort by date - sort listview by date</source>
        <translation>Nach Datum sortieren - sortiert die Liste nach Datum</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Exportieren </translation>
    </message>
    <message>
        <source>Export to text files - Exports result od serching(data grid) to text file( *.txt)</source>
        <translation>Als Textdatei exportieren - exportiert das Suchergebnis (Tabelle) in eine Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>Export to HTML files - Exports result od serching(data grid) to HTML file( *.htm)</source>
        <translation>Als HTML exportieren - exportiert das Suchergebnis (Tabelle) in eine HTML-Datei (*.htm)</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated Value File - Exports result od serching(data grid) to CSV file( *.csv) </source>
        <translation>Als Excel-CSV-Datei exportieren - exportiert das Suchergebnis (Tabelle) in eine CSV-Datei (*.csv) </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help - this screen</source>
        <translation>Hilfe - diese Seite</translation>
    </message>
    <message>
        <source>About - About program</source>
        <translation>Über - über das Programm</translation>
    </message>
    <message>
        <source>Toolbar :</source>
        <translation>Symbolleiste:</translation>
    </message>
    <message>
        <source>The Toolbar is a row of buttons at the top of the main window which represent </source>
        <translation>Die Symbolleiste ist eine Reihe von Schaltflächen oben im Hauptfenster, die für </translation>
    </message>
    <message>
        <source>application commands. </source>
        <translation>Befehle des Programms stehen. </translation>
    </message>
    <message>
        <source>Clicking one of the buttons is a quick alternative to choosing a command from the menu. </source>
        <translation>Ein Klick auf eine Schaltfläche ist ein schneller Weg statt der Wahl eines Befehls im Menü. </translation>
    </message>
    <message>
        <source>Buttons on the toolbar activate and deactivate according to the state of the application.</source>
        <translation>Die Schaltflächen werden je nach Zustand des Programms aktiviert und deaktiviert.</translation>
    </message>
    <message>
        <source>By pausing the mouse over a button it will display a tool tip with the name of the command.</source>
        <translation>Bleibt die Maus über einer Schaltfläche stehen, zeigt ein Tooltip den Namen des Befehls.</translation>
    </message>
    <message>
        <source>Searching control panel:</source>
        <translation>Suchkriterien:</translation>
    </message>
    <message>
        <source>Search From		Where to start the search from.</source>
        <translation>Suchen in		Wo die Suche beginnt.</translation>
    </message>
    <message>
        <source>Search For		Which type of files to search for.</source>
        <translation>Suchen nach		Welche Art von Dateien gesucht wird.</translation>
    </message>
    <message>
        <source>Find In File		What text to find in the file.</source>
        <translation>In Datei finden		Welcher Text in der Datei gefunden werden soll.</translation>
    </message>
    <message>
        <source>Size Is			Used to narrow the search results by file size.</source>
        <translation>Größe ist			Grenzt die Suchergebnisse nach Dateigröße ein.</translation>
    </message>
    <message>
        <source>Date Is			Used to narrow the search results by file date.</source>
        <translation>Datum ist			Grenzt die Suchergebnisse nach Dateidatum ein.</translation>
    </message>
    <message>
        <source>List view:</source>
        <translation>Liste:</translation>
    </message>
    <message>
        <source>The List View control is used to display the current project entries. </source>
        <translation>Die Liste zeigt die aktuellen Einträge an. </translation>
    </message>
    <message>
        <source>Each entry consist of the Name, Path, Size, and Date of a file. </source>
        <translation>Jeder Eintrag besteht aus Name, Pfad, Größe und Datum einer Datei. </translation>
    </message>
    <message>
        <source>The list view control also contains the Speed Menu that provides easy access </source>
        <translation>Die Liste hat außerdem das Kontextmenü, das schnellen Zugriff </translation>
    </message>
    <message>
        <source>to many of the Travilo menu commands.</source>
        <translation>auf viele Menübefehle von Travilo bietet.</translation>
    </message>
    <message>
        <source>Speed menu:</source>
        <translation>Kontextmenü:</translation>
    </message>
    <message>
        <source>Open - Open file with associate program.</source>
        <translation>Öffnen - Datei mit dem zugehörigen Programm öffnen.</translation>
    </message>
    <message>
        <source>Copy file - Copy file to specific location.</source>
        <translation>Datei kopieren - Datei an einen bestimmten Ort kopieren.</translation>
    </message>
    <message>
        <source>View - View file with Travilo viewer where is found word colored in red.</source>
        <translation>Anzeigen - Datei im Travilo-Betrachter anzeigen, in dem das gefundene Wort rot markiert ist.</translation>
    </message>
    <message>
        <source>Status bar:</source>
        <translation>Statusleiste:</translation>
    </message>
    <message>
        <source>The Status Bar is a row of controls at the bottom of the main window which </source>
        <translation>Die Statusleiste ist eine Reihe von Feldern unten im Hauptfenster, die </translation>
    </message>
    <message>
        <source>are used to display the progress of the search, as well as the results of the search. </source>
        <translation>den Fortschritt und die Ergebnisse der Suche anzeigen. </translation>
    </message>
    <message>
        <source>Below is a description of each control along with what they represent.</source>
        <translation>Im Folgenden wird jedes Feld mit seiner Bedeutung beschrieben.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>The first control displays the status of the search operation while searching. </source>
        <translation>Das erste Feld zeigt während der Suche ihren Stand an. </translation>
    </message>
    <message>
        <source>Once the search is completed it will display the number of matching entries found along with their total </source>
        <translation>Ist die Suche beendet, zeigt es die Zahl der gefundenen Einträge mit ihrer Gesamt-</translation>
    </message>
    <message>
        <source>size.</source>
        <translation>größe.</translation>
    </message>
    <message>
        <source>Elapse Timer:</source>
        <translation>Stoppuhr:</translation>
    </message>
    <message>
        <source>The second control displays how many seconds it took to perform the last search. </source>
        <translation>Das zweite Feld zeigt, wie viele Sekunden die letzte Suche gedauert hat. </translation>
    </message>
    <message>
        <source>This is an important control as it can help you to determine which options you can select to </source>
        <translation>Es ist wichtig, denn es hilft Ihnen zu entscheiden, welche Einstellungen Sie wählen, um </translation>
    </message>
    <message>
        <source>make the search as fast as possible.</source>
        <translation>die Suche so schnell wie möglich zu machen.</translation>
    </message>
    <message>
        <source>Status Indicators:</source>
        <translation>Statusanzeigen:</translation>
    </message>
    <message>
        <source>The last control displays when Travilo is working and when Travilo is at idle. When the little </source>
        <translation>Das letzte Feld zeigt, ob Travilo arbeitet oder ruht. Solange die kleine </translation>
    </message>
    <message>
        <source>red light is on you should not attempt to perform any tasks other than indicated.</source>
        <translation>rote Leuchte brennt, sollten Sie nichts anderes als das Angezeigte tun.</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>Technische Unterstützung:</translation>
    </message>
    <message>
        <source>If you&apos;re experiencing problems with Travilo, or perhapes you have any suggestion to improve its </source>
        <translation>Wenn Sie Probleme mit Travilo haben oder Vorschläge, wie es </translation>
    </message>
    <message>
        <source>flexibility, you can contact me using one of the methods below:</source>
        <translation>flexibler werden kann, erreichen Sie mich auf einem der folgenden Wege:</translation>
    </message>
    <message>
        <source>In Writing:</source>
        <translation>Schriftlich:</translation>
    </message>
    <message>
        <source>Through the issue tracker of the Travilo project.</source>
        <translation>Über den Issue-Tracker des Travilo-Projekts.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Report problems through the project&apos;s issue tracker.</source>
        <translation>Melden Sie Probleme über den Issue-Tracker des Projekts.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasten:</translation>
    </message>
    <message>
        <source>Enter - in Search from, Search for or Find in file: begin searching;</source>
        <translation>Eingabe - in Suchen in, Suchen nach oder In Datei finden: Suche beginnen;</translation>
    </message>
    <message>
        <source>in the list view: open the highlighted file, as a double click does</source>
        <translation>in der Liste: die markierte Datei öffnen, wie ein Doppelklick</translation>
    </message>
    <message>
        <source>Esc - stop searching (as Search, Stop, or the Begin-search button, which shows a stop sign while searching)</source>
        <translation>Esc - Suche anhalten (wie Suche, Anhalten oder die Schaltfläche Suche beginnen, die während der Suche ein Stoppschild zeigt)</translation>
    </message>
    <message>
        <source>F1 - this screen</source>
        <translation>F1 - diese Seite</translation>
    </message>
    <message>
        <source>Ctrl+B - select the folder to search from, as the folder button does</source>
        <translation>Strg+B - den Ordner wählen, in dem gesucht wird, wie mit der Ordnerschaltfläche</translation>
    </message>
    <message>
        <source>Shift+F10 or the context-menu key - the Speed menu of the highlighted file</source>
        <translation>Umschalt+F10 oder die Kontextmenütaste - das Kontextmenü der markierten Datei</translation>
    </message>
    <message>
        <source>F3, Shift+F3 - in the viewer: the next or the previous found word</source>
        <translation>F3, Umschalt+F3 - im Betrachter: das nächste oder vorige gefundene Wort</translation>
    </message>
    <message>
        <source>Alt+X - Exit program</source>
        <translation>Alt+X - Programm beenden</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>find files by name, size, date and content</source>
        <translation>Dateien nach Name, Größe, Datum und Inhalt finden</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültiges Argument für die Datumsbildung</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ungültiges Argument für die Zeitbildung</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>The desktop could not open %1 (no program is set up for files of its type, or the program failed).</source>
        <translation>Der Desktop konnte %1 nicht öffnen (für Dateien dieses Typs ist kein Programm eingerichtet, oder das Programm ist gescheitert).</translation>
    </message>
    <message>
        <source>This file&apos;s path is longer than 4095 bytes, more than other programs can be given. Copy it into a shorter folder and open it there.</source>
        <translation>Der Pfad dieser Datei ist länger als 4095 Byte, mehr als anderen Programmen übergeben werden kann. Kopieren Sie sie in einen kürzeren Ordner und öffnen Sie sie dort.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <source>encrypted</source>
        <translation>verschlüsselt</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>zu groß</translation>
    </message>
    <message>
        <source>too slow</source>
        <translation>zu langsam</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>no reader</source>
        <translation>kein Leseprogramm</translation>
    </message>
</context>
<context>
    <name>TAdvStringGrid</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Datei %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Travilo V1.0  -  finds files by name, size, date and contents</source>
        <translation>Travilo V1.0  -  findet Dateien nach Name, Größe, Datum und Inhalt</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>S&amp;uche</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Begin search</source>
        <translation>Suche beginnen</translation>
    </message>
    <message>
        <source>S&amp;top	Esc</source>
        <translation>&amp;Anhalten	Esc</translation>
    </message>
    <message>
        <source>Stop search</source>
        <translation>Suche anhalten</translation>
    </message>
    <message>
        <source>Inside &amp;documents</source>
        <translation>In &amp;Dokumenten</translation>
    </message>
    <message>
        <source>Search the text inside PDF, office documents, EPUB, RTF and gzip files</source>
        <translation>Den Text in PDF-, Office-, EPUB-, RTF- und gzip-Dateien suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Programm schließen</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>So&amp;rtieren</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;name</source>
        <translation>Nach &amp;Name sortieren</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;fullpath</source>
        <translation>Nach &amp;vollständigem Pfad sortieren</translation>
    </message>
    <message>
        <source>Sort by fullpath</source>
        <translation>Nach vollständigem Pfad sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;date</source>
        <translation>Nach &amp;Datum sortieren</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Nach Datum sortieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Export to &amp;text file</source>
        <translation>Als &amp;Textdatei exportieren</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>Als Textdatei exportieren</translation>
    </message>
    <message>
        <source>Export to &amp;HTML</source>
        <translation>Als &amp;HTML exportieren</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>Als HTML exportieren</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated &amp;Value File</source>
        <translation>Als Excel-CSV-Datei (&amp;Werte mit Komma getrennt) exportieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>About program</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Sort by file name</source>
        <translation>Nach Dateiname sortieren</translation>
    </message>
    <message>
        <source>Sort by full path name</source>
        <translation>Nach vollständigem Pfadnamen sortieren</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>In Datei finden</translation>
    </message>
    <message>
        <source>empty: any file</source>
        <translation>leer: jede Datei</translation>
    </message>
    <message>
        <source>Size is</source>
        <translation>Größe ist</translation>
    </message>
    <message>
        <source>Change data for size filter</source>
        <translation>Werte des Größenfilters ändern</translation>
    </message>
    <message>
        <source>kb</source>
        <translation>kB</translation>
    </message>
    <message>
        <source>Date is</source>
        <translation>Datum ist</translation>
    </message>
    <message>
        <source>Change data for date filter</source>
        <translation>Werte des Datumsfilters ändern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Open containing &amp;folder</source>
        <translation>&amp;Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>&amp;Pfad kopieren</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>Statusanzeigen</translation>
    </message>
    <message>
        <source>Drive for search</source>
        <translation>Laufwerke für die Suche</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Fullpath</source>
        <translation>Vollständiger Pfad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Size greater than, in kb</source>
        <translation>Größe über, in kB</translation>
    </message>
    <message>
        <source>Size, second bound in kb (not used)</source>
        <translation>Größe, zweite Grenze in kB (nicht benutzt)</translation>
    </message>
    <message>
        <source>Size less than, in kb</source>
        <translation>Größe unter, in kB</translation>
    </message>
    <message>
        <source>Size between, lower bound in kb</source>
        <translation>Größe zwischen, untere Grenze in kB</translation>
    </message>
    <message>
        <source>Size between, upper bound in kb</source>
        <translation>Größe zwischen, obere Grenze in kB</translation>
    </message>
    <message>
        <source>Date after</source>
        <translation>Datum nach</translation>
    </message>
    <message>
        <source>Date, second bound (not used)</source>
        <translation>Datum, zweite Grenze (nicht benutzt)</translation>
    </message>
    <message>
        <source>Date before</source>
        <translation>Datum vor</translation>
    </message>
    <message>
        <source>Date between, first bound</source>
        <translation>Datum zwischen, erste Grenze</translation>
    </message>
    <message>
        <source>Date between, second bound</source>
        <translation>Datum zwischen, zweite Grenze</translation>
    </message>
    <message>
        <source>&amp;Search from</source>
        <translation>Suchen &amp;in</translation>
    </message>
    <message>
        <source>Search &amp;for</source>
        <translation>Suchen &amp;nach</translation>
    </message>
    <message>
        <source>Find &amp;in file</source>
        <translation>In &amp;Datei finden</translation>
    </message>
    <message>
        <source>A drive, the drives picked, or a folder</source>
        <translation>Ein Laufwerk, die gewählten Laufwerke oder ein Ordner</translation>
    </message>
    <message>
        <source>File name masks, separated by ;</source>
        <translation>Masken für Dateinamen, getrennt durch ;</translation>
    </message>
    <message>
        <source>Text that must occur in the file; empty finds by name only</source>
        <translation>Text, der in der Datei vorkommen muss; leer sucht nur nach dem Namen</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>The files found: File, Fullpath, Size, Date</source>
        <translation>Die gefundenen Dateien: Datei, vollständiger Pfad, Größe, Datum</translation>
    </message>
    <message>
        <source>Search the checked drives</source>
        <translation>Die markierten Laufwerke durchsuchen</translation>
    </message>
    <message>
        <source>Size, first bound in kb (not used)</source>
        <translation>Größe, erste Grenze in kB (nicht benutzt)</translation>
    </message>
    <message>
        <source>Date, first bound (not used)</source>
        <translation>Datum, erste Grenze (nicht benutzt)</translation>
    </message>
    <message>
        <source>No Directory Selected.</source>
        <translation>Kein Ordner gewählt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Tell upper and lower case apart in the find text</source>
        <translation>Groß- und Kleinbuchstaben im Suchtext unterscheiden</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>&amp;Whole word</source>
        <translation>Nur ganzes &amp;Wort</translation>
    </message>
    <message>
        <source>Find the text only as a whole word</source>
        <translation>Den Text nur als ganzes Wort finden</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Nur ganzes Wort</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>&amp;Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Read the find text as a regular expression (Perl syntax)</source>
        <translation>Den Suchtext als regulären Ausdruck lesen (Perl-Syntax)</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Any &amp;encoding</source>
        <translation>Jede &amp;Kodierung</translation>
    </message>
    <message>
        <source>Also find the text written as UTF-16 or in code page 1252</source>
        <translation>Den Text auch in UTF-16 oder Codepage 1252 finden</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Jede Kodierung</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>HTML files (*.htm)</source>
        <translation>HTML-Dateien (*.htm)</translation>
    </message>
    <message>
        <source>Comma Separated Value Files</source>
        <translation>CSV-Dateien (durch Kommas getrennte Werte)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Invalid regular expression: %1 (at offset %2)</source>
        <translation>Ungültiger regulärer Ausdruck: %1 (an Position %2)</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Suche angehalten</translation>
    </message>
    <message numerus="yes">
        <source>%n Items found   ( %1 ) bytes</source>
        <translation>
            <numerusform>%n Eintrag gefunden   ( %1 ) Byte</numerusform>
            <numerusform>%n Einträge gefunden   ( %1 ) Byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cut short</source>
        <translation>
            <numerusform>%n abgebrochen</numerusform>
            <numerusform>%n abgebrochen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document could not be read</source>
        <translation>
            <numerusform>%n Dokument konnte nicht gelesen werden</numerusform>
            <numerusform>%n Dokumente konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read</source>
        <translation>
            <numerusform>%n Dokument konnte nicht gelesen werden</numerusform>
            <numerusform>%n Dokumente konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Include all</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Greather than</source>
        <translation>Größer als</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Kleiner als</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Zwischen</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>… and %1 more&lt;br&gt;</source>
        <translation>… und %1 weitere&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Click for the list&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;i&gt;Klicken für die Liste&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skip &amp;hidden files and folders</source>
        <translation>&amp;Versteckte Dateien und Ordner auslassen</translation>
    </message>
    <message>
        <source>Leave out files and folders whose names begin with a dot</source>
        <translation>Dateien und Ordner auslassen, deren Name mit einem Punkt beginnt</translation>
    </message>
    <message>
        <source>Honour .&amp;gitignore</source>
        <translation>.gitignore &amp;beachten</translation>
    </message>
    <message>
        <source>Leave out what the .gitignore, .ignore and .git/info/exclude files ignore</source>
        <translation>Auslassen, was die Dateien .gitignore, .ignore und .git/info/exclude ausschließen</translation>
    </message>
    <message>
        <source>Stay on one &amp;file system</source>
        <translation>Nur &amp;ein Dateisystem</translation>
    </message>
    <message>
        <source>Enter no folder on another file system than the search&apos;s start</source>
        <translation>Keinen Ordner auf einem anderen Dateisystem als dem des Suchbeginns betreten</translation>
    </message>
    <message>
        <source>Skip &amp;network folders</source>
        <translation>&amp;Netzwerkordner auslassen</translation>
    </message>
    <message>
        <source>Enter no network file system beneath the search&apos;s start</source>
        <translation>Kein Netzwerkdateisystem unterhalb des Suchbeginns betreten</translation>
    </message>
    <message>
        <source>Skip the &amp;usual folders</source>
        <translation>Die &amp;üblichen Ordner auslassen</translation>
    </message>
    <message>
        <source>Fill the skip box with the usual version-control, build and cache folders</source>
        <translation>Das Feld Ohne mit den üblichen Ordnern für Versionsverwaltung, Build und Cache füllen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>Skip folders</source>
        <translation>Ordner auslassen</translation>
    </message>
    <message>
        <source>folders to skip</source>
        <translation>auszulassende Ordner</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Ohne</translation>
    </message>
    <message>
        <source>Folder names and masks, separated by ;, that the search does not enter</source>
        <translation>Ordnernamen und Masken, getrennt durch ;, die die Suche nicht betritt</translation>
    </message>
    <message numerus="yes">
        <source>%n folders skipped</source>
        <translation>
            <numerusform>%n Ordner ausgelassen</numerusform>
            <numerusform>%n Ordner ausgelassen</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hits column</source>
        <translation>&amp;Trefferspalte</translation>
    </message>
    <message>
        <source>Show the number of hits in each file</source>
        <translation>Die Anzahl der Treffer in jeder Datei anzeigen</translation>
    </message>
    <message>
        <source>Sort by &amp;hits</source>
        <translation>Nach &amp;Treffern sortieren</translation>
    </message>
    <message>
        <source>Sort by hits</source>
        <translation>Nach Treffern sortieren</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Matching lines</source>
        <translation>&amp;Zeilen mit Treffern</translation>
    </message>
    <message>
        <source>Show the matching lines of the highlighted file</source>
        <translation>Die Zeilen mit Treffern der markierten Datei anzeigen</translation>
    </message>
    <message>
        <source>&amp;Context lines</source>
        <translation>&amp;Kontextzeilen</translation>
    </message>
    <message>
        <source>Lines shown above and below each matching line</source>
        <translation>Zeilen, die über und unter jeder Zeile mit Treffern gezeigt werden</translation>
    </message>
    <message>
        <source>Matching lines</source>
        <translation>Zeilen mit Treffern</translation>
    </message>
    <message>
        <source>&amp;Linux paths</source>
        <translation>&amp;Linux-Pfade</translation>
    </message>
    <message>
        <source>Show paths as Linux writes them (/home/me/a.txt)</source>
        <translation>Pfade so anzeigen, wie Linux sie schreibt (/home/me/a.txt)</translation>
    </message>
    <message>
        <source>Sizes in &amp;KiB, MiB…</source>
        <translation>Größen in KiB, &amp;MiB…</translation>
    </message>
    <message>
        <source>Show sizes in KiB, MiB and GiB</source>
        <translation>Größen in KiB, MiB und GiB anzeigen</translation>
    </message>
    <message>
        <source>Date and &amp;time</source>
        <translation>Datum und Uhr&amp;zeit</translation>
    </message>
    <message>
        <source>Show the time of day beside the date of the files found from now on</source>
        <translation>Die Uhrzeit neben dem Datum der ab jetzt gefundenen Dateien anzeigen</translation>
    </message>
    <message>
        <source>Inside &amp;archives</source>
        <translation>In Arc&amp;hiven</translation>
    </message>
    <message>
        <source>Search the files inside zip, tar and 7z archives and compressed files as files</source>
        <translation>Die Dateien in ZIP-, TAR- und 7z-Archiven und in komprimierten Dateien wie Dateien durchsuchen</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Laden des Streams fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Schließen </translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Se&amp;lect all</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Viewer   </source>
        <translation>Betrachter   </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not find &quot;%1&quot; in Memo1.</source>
        <translation>Konnte &quot;%1&quot; in Memo1 nicht finden.</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Line &amp;numbers</source>
        <translation>&amp;Zeilennummern</translation>
    </message>
    <message>
        <source>Line numbers (Ctrl+L)</source>
        <translation>Zeilennummern (Strg+L)</translation>
    </message>
    <message>
        <source>invalid regular expression</source>
        <translation>ungültiger regulärer Ausdruck</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>kein Treffer</translation>
    </message>
    <message>
        <source>match %1 of %2</source>
        <translation>Treffer %1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version v1.0</source>
        <translation>Version v1.0</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Lizenz: GNU GPL 3 oder neuer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TMatchListModel</name>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>TUnreadableForm</name>
    <message>
        <source>Documents that could not be read</source>
        <translation>Dokumente, die nicht gelesen werden konnten</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TViewerFindBar</name>
    <message>
        <source>Find in the file</source>
        <translation>In der Datei suchen</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Nur ganzes Wort</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Jede Kodierung</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Voriger Treffer (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Nächster Treffer (F3)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Suchleiste schließen (Esc)</translation>
    </message>
</context>
</TS>
