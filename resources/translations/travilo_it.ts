<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Trova file per nome, dimensione, data e contenuto</translation>
    </message>
    <message>
        <source>Travilo is a small desktop file finder. Say where to look (a drive, a set of drives, or a folder with all its subfolders), which names to take (wildcard masks such as *.txt), optional size and date limits and a text that must occur inside the file. Every file that passes is listed in a grid.</source>
        <translation>Travilo è un piccolo strumento per cercare file sul desktop. Indica dove cercare (un&apos;unità, un insieme di unità o una cartella con tutte le sue sottocartelle), quali nomi prendere (maschere con caratteri jolly come *.txt), limiti facoltativi di dimensione e data e un testo che deve trovarsi nel file. Ogni file che li soddisfa viene elencato in una griglia.</translation>
    </message>
    <message>
        <source>From the list you can:</source>
        <translation>Dall&apos;elenco puoi:</translation>
    </message>
    <message>
        <source>sort it by name, full path or date</source>
        <translation>ordinarlo per nome, percorso completo o data</translation>
    </message>
    <message>
        <source>open a file with its program, copy it into another folder, or drag it out</source>
        <translation>aprire un file con il suo programma, copiarlo in un&apos;altra cartella o trascinarlo fuori</translation>
    </message>
    <message>
        <source>view a file with every occurrence of the search text marked in red</source>
        <translation>visualizzare un file con ogni occorrenza del testo cercato segnata in rosso</translation>
    </message>
    <message>
        <source>export the list as a text file, an HTML table or a CSV file</source>
        <translation>esportare l&apos;elenco come file di testo, tabella HTML o file CSV</translation>
    </message>
    <message>
        <source>Travilo only reads: it never changes a file, and it never opens pipes, sockets or devices while it searches.</source>
        <translation>Travilo si limita a leggere: non modifica mai un file e durante la ricerca non apre mai pipe, socket o dispositivi.</translation>
    </message>
    <message>
        <source>The main window with the criteria panel, the results grid and the status lights</source>
        <translation>La finestra principale con il pannello dei criteri, la griglia dei risultati e le spie di stato</translation>
    </message>
    <message>
        <source>First release for Linux desktops: start from a folder given on the command line or by a file manager, drag results out to other programs, sharp pictures on high-resolution screens, and a Debian package.</source>
        <translation>Prima versione per i desktop Linux: avvio da una cartella indicata sulla riga di comando o da un gestore di file, risultati da trascinare in altri programmi, immagini nitide sugli schermi ad alta risoluzione e un pacchetto Debian.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>File Finder</source>
        <translation>Ricerca file</translation>
    </message>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Trova file per nome, dimensione, data e contenuto</translation>
    </message>
    <message>
        <source>find;search;grep;files;</source>
        <translation>trova;cerca;grep;file;ricerca;</translation>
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
        <translation>Travilo serve a trovare sul sistema i file che contengono un determinato testo.</translation>
    </message>
    <message>
        <source>Menu commands:</source>
        <translation>Comandi del menu:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search - Select this command to begin searching</source>
        <translation>Cerca - scegli questo comando per avviare la ricerca</translation>
    </message>
    <message>
        <source>Close - Exit programs</source>
        <translation>Chiudi - esce dal programma</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Sort by name - sort listview by name</source>
        <translation>Ordina per nome - ordina l&apos;elenco per nome</translation>
    </message>
    <message>
        <source>Sort by fullpath - sort listview by fullpath</source>
        <translation>Ordina per percorso completo - ordina l&apos;elenco per percorso completo</translation>
    </message>
    <message>
        <source>Sort by date - sort listview by date</source>
        <translation>Ordina per data - ordina l&apos;elenco per data</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Esporta </translation>
    </message>
    <message>
        <source>Export to text files - Exports result od serching(data grid) to text file( *.txt)</source>
        <translation>Esporta in file di testo - esporta il risultato della ricerca (griglia) in un file di testo (*.txt)</translation>
    </message>
    <message>
        <source>Export to HTML files - Exports result od serching(data grid) to HTML file( *.htm)</source>
        <translation>Esporta in HTML - esporta il risultato della ricerca (griglia) in un file HTML (*.htm)</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated Value File - Exports result od serching(data grid) to CSV file( *.csv) </source>
        <translation>Esporta in file Excel CSV - esporta il risultato della ricerca (griglia) in un file CSV (*.csv) </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Help - this screen</source>
        <translation>Guida - questa schermata</translation>
    </message>
    <message>
        <source>About - About program</source>
        <translation>Informazioni - informazioni sul programma</translation>
    </message>
    <message>
        <source>Toolbar :</source>
        <translation>Barra degli strumenti:</translation>
    </message>
    <message>
        <source>The Toolbar is a row of buttons at the top of the main window which represent </source>
        <translation>La barra degli strumenti è una fila di pulsanti in cima alla finestra principale che rappresentano </translation>
    </message>
    <message>
        <source>application commands. </source>
        <translation>i comandi del programma. </translation>
    </message>
    <message>
        <source>Clicking one of the buttons is a quick alternative to choosing a command from the menu. </source>
        <translation>Fare clic su un pulsante è un&apos;alternativa rapida alla scelta di un comando dal menu. </translation>
    </message>
    <message>
        <source>Buttons on the toolbar activate and deactivate according to the state of the application.</source>
        <translation>I pulsanti si attivano e disattivano secondo lo stato del programma.</translation>
    </message>
    <message>
        <source>By pausing the mouse over a button it will display a tool tip with the name of the command.</source>
        <translation>Fermando il mouse su un pulsante appare un suggerimento con il nome del comando.</translation>
    </message>
    <message>
        <source>Searching control panel:</source>
        <translation>Pannello dei criteri:</translation>
    </message>
    <message>
        <source>Search From		Where to start the search from.</source>
        <translation>Cerca in		Da dove parte la ricerca.</translation>
    </message>
    <message>
        <source>Search For		Which type of files to search for.</source>
        <translation>Tipi di file		Quali tipi di file cercare.</translation>
    </message>
    <message>
        <source>Find In File		What text to find in the file.</source>
        <translation>Trova nel file		Quale testo trovare nel file.</translation>
    </message>
    <message>
        <source>Size Is			Used to narrow the search results by file size.</source>
        <translation>Dimensione			Restringe i risultati in base alla dimensione del file.</translation>
    </message>
    <message>
        <source>Date Is			Used to narrow the search results by file date.</source>
        <translation>Data			Restringe i risultati in base alla data del file.</translation>
    </message>
    <message>
        <source>List view:</source>
        <translation>Elenco:</translation>
    </message>
    <message>
        <source>The List View control is used to display the current project entries. </source>
        <translation>L&apos;elenco mostra le voci attuali. </translation>
    </message>
    <message>
        <source>Each entry consist of the Name, Path, Size, and Date of a file. </source>
        <translation>Ogni voce è formata da nome, percorso, dimensione e data di un file. </translation>
    </message>
    <message>
        <source>The list view control also contains the Speed Menu that provides easy access </source>
        <translation>L&apos;elenco offre anche il menu contestuale, che dà accesso rapido </translation>
    </message>
    <message>
        <source>to many of the Travilo menu commands.</source>
        <translation>a molti comandi del menu di Travilo.</translation>
    </message>
    <message>
        <source>Speed menu:</source>
        <translation>Menu contestuale:</translation>
    </message>
    <message>
        <source>Open - Open file with associate program.</source>
        <translation>Apri - apre il file con il programma associato.</translation>
    </message>
    <message>
        <source>Copy file - Copy file to specific location.</source>
        <translation>Copia file - copia il file in una posizione scelta.</translation>
    </message>
    <message>
        <source>View - View file with Travilo viewer where is found word colored in red.</source>
        <translation>Visualizza - mostra il file nel visualizzatore di Travilo, con la parola trovata in rosso.</translation>
    </message>
    <message>
        <source>Status bar:</source>
        <translation>Barra di stato:</translation>
    </message>
    <message>
        <source>The Status Bar is a row of controls at the bottom of the main window which </source>
        <translation>La barra di stato è una fila di campi in fondo alla finestra principale che </translation>
    </message>
    <message>
        <source>are used to display the progress of the search, as well as the results of the search. </source>
        <translation>mostrano l&apos;avanzamento e i risultati della ricerca. </translation>
    </message>
    <message>
        <source>Below is a description of each control along with what they represent.</source>
        <translation>Segue la descrizione di ogni campo e di ciò che rappresenta.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>The first control displays the status of the search operation while searching. </source>
        <translation>Il primo campo mostra lo stato della ricerca mentre è in corso. </translation>
    </message>
    <message>
        <source>Once the search is completed it will display the number of matching entries found along with their total </source>
        <translation>Al termine della ricerca mostra il numero di voci trovate insieme alla loro dimensione </translation>
    </message>
    <message>
        <source>size.</source>
        <translation>totale.</translation>
    </message>
    <message>
        <source>Elapse Timer:</source>
        <translation>Cronometro:</translation>
    </message>
    <message>
        <source>The second control displays how many seconds it took to perform the last search. </source>
        <translation>Il secondo campo mostra quanti secondi è durata l&apos;ultima ricerca. </translation>
    </message>
    <message>
        <source>This is an important control as it can help you to determine which options you can select to </source>
        <translation>È un campo importante, perché aiuta a decidere quali opzioni scegliere per </translation>
    </message>
    <message>
        <source>make the search as fast as possible.</source>
        <translation>rendere la ricerca il più rapida possibile.</translation>
    </message>
    <message>
        <source>Status Indicators:</source>
        <translation>Spie di stato:</translation>
    </message>
    <message>
        <source>The last control displays when Travilo is working and when Travilo is at idle. When the little </source>
        <translation>L&apos;ultimo campo mostra quando Travilo lavora e quando è inattivo. Quando la piccola </translation>
    </message>
    <message>
        <source>red light is on you should not attempt to perform any tasks other than indicated.</source>
        <translation>spia rossa è accesa non dovresti svolgere altre attività oltre a quelle indicate.</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>Assistenza tecnica:</translation>
    </message>
    <message>
        <source>If you&apos;re experiencing problems with Travilo, or perhapes you have any suggestion to improve its </source>
        <translation>Se hai problemi con Travilo, o un suggerimento per renderlo più </translation>
    </message>
    <message>
        <source>flexibility, you can contact me using one of the methods below:</source>
        <translation>flessibile, puoi contattarmi in uno dei modi seguenti:</translation>
    </message>
    <message>
        <source>In Writing:</source>
        <translation>Per iscritto:</translation>
    </message>
    <message>
        <source>Through the issue tracker of the Travilo project.</source>
        <translation>Tramite il sistema di segnalazione del progetto Travilo.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Report problems through the project&apos;s issue tracker.</source>
        <translation>Segnala i problemi tramite il sistema di segnalazione del progetto.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Tasti:</translation>
    </message>
    <message>
        <source>Enter - in Search from, Search for or Find in file: begin searching;</source>
        <translation>Invio - in Cerca in, Tipi di file o Trova nel file: avvia la ricerca;</translation>
    </message>
    <message>
        <source>in the list view: open the highlighted file, as a double click does</source>
        <translation>nell&apos;elenco: apre il file evidenziato, come un doppio clic</translation>
    </message>
    <message>
        <source>Esc - stop searching (as Search, Stop, or the Begin-search button, which shows a stop sign while searching)</source>
        <translation>Esc - interrompe la ricerca (come Cerca, Interrompi o il pulsante Avvia ricerca, che durante la ricerca mostra un segnale di stop)</translation>
    </message>
    <message>
        <source>F1 - this screen</source>
        <translation>F1 - questa schermata</translation>
    </message>
    <message>
        <source>Ctrl+B - select the folder to search from, as the folder button does</source>
        <translation>Ctrl+B - sceglie la cartella da cui cercare, come il pulsante della cartella</translation>
    </message>
    <message>
        <source>Shift+F10 or the context-menu key - the Speed menu of the highlighted file</source>
        <translation>Maiusc+F10 o il tasto del menu contestuale - il menu contestuale del file evidenziato</translation>
    </message>
    <message>
        <source>F3, Shift+F3 - in the viewer: the next or the previous found word</source>
        <translation>F3, Maiusc+F3 - nel visualizzatore: la parola trovata successiva o precedente</translation>
    </message>
    <message>
        <source>Alt+X - Exit program</source>
        <translation>Alt+X - esce dal programma</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>find files by name, size, date and content</source>
        <translation>trova file per nome, dimensione, data e contenuto</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; non è una data valida</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argomento non valido per comporre una data</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argomento non valido per comporre un&apos;ora</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; non è un numero intero valido</translation>
    </message>
    <message>
        <source>The desktop could not open %1 (no program is set up for files of its type, or the program failed).</source>
        <translation>Il desktop non ha potuto aprire %1 (nessun programma è impostato per i file di questo tipo, oppure il programma non è riuscito).</translation>
    </message>
    <message>
        <source>This file&apos;s path is longer than 4095 bytes, more than other programs can be given. Copy it into a shorter folder and open it there.</source>
        <translation>Il percorso di questo file supera i 4095 byte, più di quanto si possa passare ad altri programmi. Copialo in una cartella più corta e aprilo da lì.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <source>encrypted</source>
        <translation>cifrato</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danneggiato</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>troppo grande</translation>
    </message>
    <message>
        <source>too slow</source>
        <translation>troppo lento</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>errore di lettura</translation>
    </message>
    <message>
        <source>no reader</source>
        <translation>nessun lettore</translation>
    </message>
</context>
<context>
    <name>TAdvStringGrid</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Travilo V1.0  -  finds files by name, size, date and contents</source>
        <translation>Travilo V1.0  -  trova file per nome, dimensione, data e contenuto</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Begin search</source>
        <translation>Avvia ricerca</translation>
    </message>
    <message>
        <source>S&amp;top	Esc</source>
        <translation>&amp;Interrompi	Esc</translation>
    </message>
    <message>
        <source>Stop search</source>
        <translation>Interrompi la ricerca</translation>
    </message>
    <message>
        <source>Inside &amp;documents</source>
        <translation>Nei &amp;documenti</translation>
    </message>
    <message>
        <source>Search the text inside PDF, office documents, EPUB, RTF and gzip files</source>
        <translation>Cerca il testo nei file PDF, documenti d&apos;ufficio, EPUB, RTF e gzip</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Chiudi il programma</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;Ordina</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <source>Sort by &amp;name</source>
        <translation>Ordina per &amp;nome</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <source>Sort by &amp;fullpath</source>
        <translation>Ordina per &amp;percorso completo</translation>
    </message>
    <message>
        <source>Sort by fullpath</source>
        <translation>Ordina per percorso completo</translation>
    </message>
    <message>
        <source>Sort by &amp;date</source>
        <translation>Ordina per &amp;data</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Ordina per data</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Export to &amp;text file</source>
        <translation>Esporta in file di &amp;testo</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>Esporta in file di testo</translation>
    </message>
    <message>
        <source>Export to &amp;HTML</source>
        <translation>Esporta in &amp;HTML</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>Esporta in HTML</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated &amp;Value File</source>
        <translation>Esporta in file Excel a &amp;valori separati da virgole</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>About program</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Sort by file name</source>
        <translation>Ordina per nome file</translation>
    </message>
    <message>
        <source>Sort by full path name</source>
        <translation>Ordina per percorso completo</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Cerca in</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Tipi di file</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Trova nel file</translation>
    </message>
    <message>
        <source>empty: any file</source>
        <translation>vuoto: qualsiasi file</translation>
    </message>
    <message>
        <source>Size is</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Change data for size filter</source>
        <translation>Modifica i dati del filtro dimensione</translation>
    </message>
    <message>
        <source>kb</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Date is</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Change data for date filter</source>
        <translation>Modifica i dati del filtro data</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copia file</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Open containing &amp;folder</source>
        <translation>Apri la &amp;cartella che lo contiene</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Copia il &amp;percorso</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>Spie di stato</translation>
    </message>
    <message>
        <source>Drive for search</source>
        <translation>Unità da cercare</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Fullpath</source>
        <translation>Percorso completo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Size greater than, in kb</source>
        <translation>Dimensione maggiore di, in KB</translation>
    </message>
    <message>
        <source>Size, second bound in kb (not used)</source>
        <translation>Dimensione, secondo limite in KB (non usato)</translation>
    </message>
    <message>
        <source>Size less than, in kb</source>
        <translation>Dimensione minore di, in KB</translation>
    </message>
    <message>
        <source>Size between, lower bound in kb</source>
        <translation>Dimensione tra, limite inferiore in KB</translation>
    </message>
    <message>
        <source>Size between, upper bound in kb</source>
        <translation>Dimensione tra, limite superiore in KB</translation>
    </message>
    <message>
        <source>Date after</source>
        <translation>Data dopo il</translation>
    </message>
    <message>
        <source>Date, second bound (not used)</source>
        <translation>Data, secondo limite (non usato)</translation>
    </message>
    <message>
        <source>Date before</source>
        <translation>Data prima del</translation>
    </message>
    <message>
        <source>Date between, first bound</source>
        <translation>Data tra, primo limite</translation>
    </message>
    <message>
        <source>Date between, second bound</source>
        <translation>Data tra, secondo limite</translation>
    </message>
    <message>
        <source>&amp;Search from</source>
        <translation>Cerca &amp;in</translation>
    </message>
    <message>
        <source>Search &amp;for</source>
        <translation>&amp;Tipi di file</translation>
    </message>
    <message>
        <source>Find &amp;in file</source>
        <translation>Tro&amp;va nel file</translation>
    </message>
    <message>
        <source>A drive, the drives picked, or a folder</source>
        <translation>Un&apos;unità, le unità scelte o una cartella</translation>
    </message>
    <message>
        <source>File name masks, separated by ;</source>
        <translation>Maschere dei nomi di file, separate da ;</translation>
    </message>
    <message>
        <source>Text that must occur in the file; empty finds by name only</source>
        <translation>Testo che deve trovarsi nel file; vuoto cerca solo per nome</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Risultati della ricerca</translation>
    </message>
    <message>
        <source>The files found: File, Fullpath, Size, Date</source>
        <translation>I file trovati: file, percorso completo, dimensione, data</translation>
    </message>
    <message>
        <source>Search the checked drives</source>
        <translation>Cerca nelle unità selezionate</translation>
    </message>
    <message>
        <source>Size, first bound in kb (not used)</source>
        <translation>Dimensione, primo limite in KB (non usato)</translation>
    </message>
    <message>
        <source>Date, first bound (not used)</source>
        <translation>Data, primo limite (non usato)</translation>
    </message>
    <message>
        <source>No Directory Selected.</source>
        <translation>Nessuna cartella scelta.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Tell upper and lower case apart in the find text</source>
        <translation>Distingue maiuscole e minuscole nel testo cercato</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>&amp;Whole word</source>
        <translation>&amp;Parola intera</translation>
    </message>
    <message>
        <source>Find the text only as a whole word</source>
        <translation>Trova il testo solo come parola intera</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Parola intera</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>Espressione &amp;regolare</translation>
    </message>
    <message>
        <source>Read the find text as a regular expression (Perl syntax)</source>
        <translation>Legge il testo cercato come espressione regolare (sintassi Perl)</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Any &amp;encoding</source>
        <translation>Qualsiasi codific&amp;a</translation>
    </message>
    <message>
        <source>Also find the text written as UTF-16 or in code page 1252</source>
        <translation>Trova anche il testo scritto in UTF-16 o nella tabella codici 1252</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Qualsiasi codifica</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>HTML files (*.htm)</source>
        <translation>File HTML (*.htm)</translation>
    </message>
    <message>
        <source>Comma Separated Value Files</source>
        <translation>File a valori separati da virgole</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Invalid regular expression: %1 (at offset %2)</source>
        <translation>Espressione regolare non valida: %1 (alla posizione %2)</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Ricerca interrotta</translation>
    </message>
    <message numerus="yes">
        <source>%n Items found   ( %1 ) bytes</source>
        <translation>
            <numerusform>%n elemento trovato   ( %1 ) byte</numerusform>
            <numerusform>%n elementi trovati   ( %1 ) byte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cut short</source>
        <translation>
            <numerusform>%n interrotto</numerusform>
            <numerusform>%n interrotti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document could not be read</source>
        <translation>
            <numerusform>%n documento non è stato letto</numerusform>
            <numerusform>%n documenti non sono stati letti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read</source>
        <translation>
            <numerusform>%n documento non è stato letto</numerusform>
            <numerusform>%n documenti non sono stati letti</numerusform>
        </translation>
    </message>
    <message>
        <source>Include all</source>
        <translation>Includi tutto</translation>
    </message>
    <message>
        <source>Greather than</source>
        <translation>Maggiore di</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Minore di</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Tra</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>… and %1 more&lt;br&gt;</source>
        <translation>… e altri %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Click for the list&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;i&gt;Fai clic per l&apos;elenco&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skip &amp;hidden files and folders</source>
        <translation>Salta file e cartelle &amp;nascosti</translation>
    </message>
    <message>
        <source>Leave out files and folders whose names begin with a dot</source>
        <translation>Tralascia file e cartelle il cui nome inizia con un punto</translation>
    </message>
    <message>
        <source>Honour .&amp;gitignore</source>
        <translation>Rispetta .&amp;gitignore</translation>
    </message>
    <message>
        <source>Leave out what the .gitignore, .ignore and .git/info/exclude files ignore</source>
        <translation>Tralascia ciò che i file .gitignore, .ignore e .git/info/exclude ignorano</translation>
    </message>
    <message>
        <source>Stay on one &amp;file system</source>
        <translation>Resta su un solo &amp;file system</translation>
    </message>
    <message>
        <source>Enter no folder on another file system than the search&apos;s start</source>
        <translation>Non entrare in cartelle di un file system diverso da quello di partenza</translation>
    </message>
    <message>
        <source>Skip &amp;network folders</source>
        <translation>Salta le cartelle di r&amp;ete</translation>
    </message>
    <message>
        <source>Enter no network file system beneath the search&apos;s start</source>
        <translation>Non entrare in file system di rete sotto la partenza della ricerca</translation>
    </message>
    <message>
        <source>Skip the &amp;usual folders</source>
        <translation>Salta le cartelle &amp;usuali</translation>
    </message>
    <message>
        <source>Fill the skip box with the usual version-control, build and cache folders</source>
        <translation>Riempi la casella Salta con le cartelle usuali di controllo versione, compilazione e cache</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <source>Skip folders</source>
        <translation>Cartelle da saltare</translation>
    </message>
    <message>
        <source>folders to skip</source>
        <translation>cartelle da saltare</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Salta</translation>
    </message>
    <message>
        <source>Folder names and masks, separated by ;, that the search does not enter</source>
        <translation>Nomi e maschere di cartelle, separati da ;, in cui la ricerca non entra</translation>
    </message>
    <message numerus="yes">
        <source>%n folders skipped</source>
        <translation>
            <numerusform>%n cartella saltata</numerusform>
            <numerusform>%n cartelle saltate</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hits column</source>
        <translation>Colonna &amp;occorrenze</translation>
    </message>
    <message>
        <source>Show the number of hits in each file</source>
        <translation>Mostra il numero di occorrenze in ogni file</translation>
    </message>
    <message>
        <source>Sort by &amp;hits</source>
        <translation>Ordina per &amp;occorrenze</translation>
    </message>
    <message>
        <source>Sort by hits</source>
        <translation>Ordina per occorrenze</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Occorrenze</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Visuali&amp;zza</translation>
    </message>
    <message>
        <source>&amp;Matching lines</source>
        <translation>&amp;Righe corrispondenti</translation>
    </message>
    <message>
        <source>Show the matching lines of the highlighted file</source>
        <translation>Mostra le righe corrispondenti del file evidenziato</translation>
    </message>
    <message>
        <source>&amp;Context lines</source>
        <translation>Righe di &amp;contesto</translation>
    </message>
    <message>
        <source>Lines shown above and below each matching line</source>
        <translation>Righe mostrate sopra e sotto ogni riga corrispondente</translation>
    </message>
    <message>
        <source>Matching lines</source>
        <translation>Righe corrispondenti</translation>
    </message>
    <message>
        <source>&amp;Linux paths</source>
        <translation>Percorsi &amp;Linux</translation>
    </message>
    <message>
        <source>Show paths as Linux writes them (/home/me/a.txt)</source>
        <translation>Mostra i percorsi come li scrive Linux (/home/me/a.txt)</translation>
    </message>
    <message>
        <source>Sizes in &amp;KiB, MiB…</source>
        <translation>Dimensioni in &amp;KiB, MiB…</translation>
    </message>
    <message>
        <source>Show sizes in KiB, MiB and GiB</source>
        <translation>Mostra le dimensioni in KiB, MiB e GiB</translation>
    </message>
    <message>
        <source>Date and &amp;time</source>
        <translation>Data e &amp;ora</translation>
    </message>
    <message>
        <source>Show the time of day beside the date of the files found from now on</source>
        <translation>Mostra l&apos;ora accanto alla data dei file trovati d&apos;ora in poi</translation>
    </message>
    <message>
        <source>Inside &amp;archives</source>
        <translation>Negli arc&amp;hivi</translation>
    </message>
    <message>
        <source>Search the files inside zip, tar and 7z archives and compressed files as files</source>
        <translation>Cerca i file contenuti negli archivi zip, tar e 7z e nei file compressi come file</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Caricamento del flusso non riuscito</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Chiudi </translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Se&amp;lect all</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
    <message>
        <source>Viewer   </source>
        <translation>Visualizzatore   </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Could not find &quot;%1&quot; in Memo1.</source>
        <translation>Impossibile trovare &quot;%1&quot; in Memo1.</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Trova...</translation>
    </message>
    <message>
        <source>Line &amp;numbers</source>
        <translation>&amp;Numeri di riga</translation>
    </message>
    <message>
        <source>Line numbers (Ctrl+L)</source>
        <translation>Numeri di riga (Ctrl+L)</translation>
    </message>
    <message>
        <source>invalid regular expression</source>
        <translation>espressione regolare non valida</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>nessuna corrispondenza</translation>
    </message>
    <message>
        <source>match %1 of %2</source>
        <translation>corrispondenza %1 di %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match</source>
        <translation>
            <numerusform>%n corrispondenza</numerusform>
            <numerusform>%n corrispondenze</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n corrispondenza</numerusform>
            <numerusform>%n corrispondenze</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version v1.0</source>
        <translation>Versione v1.0</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Licenza: GNU GPL 3 o successiva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TMatchListModel</name>
    <message>
        <source>Line</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
</context>
<context>
    <name>TUnreadableForm</name>
    <message>
        <source>Documents that could not be read</source>
        <translation>Documenti che non è stato possibile leggere</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TViewerFindBar</name>
    <message>
        <source>Find in the file</source>
        <translation>Trova nel file</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Parola intera</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Espressione regolare</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Qualsiasi codifica</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Corrispondenza precedente (Maiusc+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Corrispondenza successiva (F3)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Chiudi la barra di ricerca (Esc)</translation>
    </message>
</context>
</TS>
