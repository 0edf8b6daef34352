<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Trouver des fichiers par nom, taille, date et contenu</translation>
    </message>
    <message>
        <source>Travilo is a small desktop file finder. Say where to look (a drive, a set of drives, or a folder with all its subfolders), which names to take (wildcard masks such as *.txt), optional size and date limits and a text that must occur inside the file. Every file that passes is listed in a grid.</source>
        <translation>Travilo est un petit outil de recherche de fichiers pour le bureau. Indiquez où chercher (un lecteur, plusieurs lecteurs ou un dossier avec tous ses sous-dossiers), quels noms retenir (masques génériques comme *.txt), des limites facultatives de taille et de date, et un texte qui doit figurer dans le fichier. Chaque fichier retenu est listé dans une grille.</translation>
    </message>
    <message>
        <source>From the list you can:</source>
        <translation>Depuis la liste, vous pouvez :</translation>
    </message>
    <message>
        <source>sort it by name, full path or date</source>
        <translation>la trier par nom, chemin complet ou date</translation>
    </message>
    <message>
        <source>open a file with its program, copy it into another folder, or drag it out</source>
        <translation>ouvrir un fichier avec son programme, le copier dans un autre dossier ou le glisser ailleurs</translation>
    </message>
    <message>
        <source>view a file with every occurrence of the search text marked in red</source>
        <translation>afficher un fichier où chaque occurrence du texte recherché est marquée en rouge</translation>
    </message>
    <message>
        <source>export the list as a text file, an HTML table or a CSV file</source>
        <translation>exporter la liste en fichier texte, en tableau HTML ou en fichier CSV</translation>
    </message>
    <message>
        <source>Travilo only reads: it never changes a file, and it never opens pipes, sockets or devices while it searches.</source>
        <translation>Travilo ne fait que lire : il ne modifie jamais un fichier et n’ouvre jamais de tubes, de sockets ni de périphériques pendant la recherche.</translation>
    </message>
    <message>
        <source>The main window with the criteria panel, the results grid and the status lights</source>
        <translation>La fenêtre principale avec le panneau des critères, la grille des résultats et les voyants d’état</translation>
    </message>
    <message>
        <source>First release for Linux desktops: start from a folder given on the command line or by a file manager, drag results out to other programs, sharp pictures on high-resolution screens, and a Debian package.</source>
        <translation>Première version pour les bureaux Linux : démarrage dans un dossier donné sur la ligne de commande ou par un gestionnaire de fichiers, résultats à glisser vers d’autres programmes, images nettes sur les écrans haute résolution et un paquet Debian.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>File Finder</source>
        <translation>Recherche de fichiers</translation>
    </message>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Trouver des fichiers par nom, taille, date et contenu</translation>
    </message>
    <message>
        <source>find;search;grep;files;</source>
        <translation>trouver;rechercher;grep;fichiers;recherche;</translation>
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
        <translation>Travilo sert à trouver sur votre système les fichiers contenant un texte donné.</translation>
    </message>
    <message>
        <source>Menu commands:</source>
        <translation>Commandes du menu :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Search - Select this command to begin searching</source>
        <translation>Rechercher - choisissez cette commande pour lancer la recherche</translation>
    </message>
    <message>
        <source>Close - Exit programs</source>
        <translation>Fermer - quitter le programme</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Sort by name - sort listview by name</source>
        <translation>Trier par nom - trie la liste par nom</translation>
    </message>
    <message>
        <source>Sort by fullpath - sort listview by fullpath</source>
        <translation>Trier par chemin complet - trie la liste par chemin complet</translation>
    </message>
    <message>
        <source>Sort by date - sort listview by date</source>
        <translation>Trier par date - trie la liste par date</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Exporter </translation>
    </message>
    <message>
        <source>Export to text files - Exports result od serching(data grid) to text file( *.txt)</source>
        <translation>Exporter en fichier texte - exporte le résultat de la recherche (grille) dans un fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>Export to HTML files - Exports result od serching(data grid) to HTML file( *.htm)</source>
        <translation>Exporter en HTML - exporte le résultat de la recherche (grille) dans un fichier HTML (*.htm)</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated Value File - Exports result od serching(data grid) to CSV file( *.csv) </source>
        <translation>Exporter en fichier Excel CSV - exporte le résultat de la recherche (grille) dans un fichier CSV (*.csv) </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help - this screen</source>
        <translation>Aide - cet écran</translation>
    </message>
    <message>
        <source>About - About program</source>
        <translation>À propos - à propos du programme</translation>
    </message>
    <message>
        <source>Toolbar :</source>
        <translation>Barre d’outils :</translation>
    </message>
    <message>
        <source>The Toolbar is a row of buttons at the top of the main window which represent </source>
        <translation>La barre d’outils est une rangée de boutons en haut de la fenêtre principale qui représentent </translation>
    </message>
    <message>
        <source>application commands. </source>
        <translation>les commandes du programme. </translation>
    </message>
    <message>
        <source>Clicking one of the buttons is a quick alternative to choosing a command from the menu. </source>
        <translation>Cliquer sur un bouton est un moyen rapide d’éviter de choisir la commande dans le menu. </translation>
    </message>
    <message>
        <source>Buttons on the toolbar activate and deactivate according to the state of the application.</source>
        <translation>Les boutons s’activent et se désactivent selon l’état du programme.</translation>
    </message>
    <message>
        <source>By pausing the mouse over a button it will display a tool tip with the name of the command.</source>
        <translation>Si la souris s’arrête sur un bouton, une info-bulle affiche le nom de la commande.</translation>
    </message>
    <message>
        <source>Searching control panel:</source>
        <translation>Panneau des critères :</translation>
    </message>
    <message>
        <source>Search From		Where to start the search from.</source>
        <translation>Rechercher dans		Où la recherche commence.</translation>
    </message>
    <message>
        <source>Search For		Which type of files to search for.</source>
        <translation>Fichiers cherchés		Quels types de fichiers chercher.</translation>
    </message>
    <message>
        <source>Find In File		What text to find in the file.</source>
        <translation>Trouver dans le fichier		Quel texte trouver dans le fichier.</translation>
    </message>
    <message>
        <source>Size Is			Used to narrow the search results by file size.</source>
        <translation>Taille			Restreint les résultats selon la taille du fichier.</translation>
    </message>
    <message>
        <source>Date Is			Used to narrow the search results by file date.</source>
        <translation>Date			Restreint les résultats selon la date du fichier.</translation>
    </message>
    <message>
        <source>List view:</source>
        <translation>Liste :</translation>
    </message>
    <message>
        <source>The List View control is used to display the current project entries. </source>
        <translation>La liste affiche les entrées actuelles. </translation>
    </message>
    <message>
        <source>Each entry consist of the Name, Path, Size, and Date of a file. </source>
        <translation>Chaque entrée se compose du nom, du chemin, de la taille et de la date d’un fichier. </translation>
    </message>
    <message>
        <source>The list view control also contains the Speed Menu that provides easy access </source>
        <translation>La liste offre aussi le menu contextuel, qui donne un accès rapide </translation>
    </message>
    <message>
        <source>to many of the Travilo menu commands.</source>
        <translation>à de nombreuses commandes de Travilo.</translation>
    </message>
    <message>
        <source>Speed menu:</source>
        <translation>Menu contextuel :</translation>
    </message>
    <message>
        <source>Open - Open file with associate program.</source>
        <translation>Ouvrir - ouvrir le fichier avec le programme associé.</translation>
    </message>
    <message>
        <source>Copy file - Copy file to specific location.</source>
        <translation>Copier le fichier - copier le fichier à un emplacement donné.</translation>
    </message>
    <message>
        <source>View - View file with Travilo viewer where is found word colored in red.</source>
        <translation>Afficher - afficher le fichier dans la visionneuse de Travilo, le mot trouvé en rouge.</translation>
    </message>
    <message>
        <source>Status bar:</source>
        <translation>Barre d’état :</translation>
    </message>
    <message>
        <source>The Status Bar is a row of controls at the bottom of the main window which </source>
        <translation>La barre d’état est une rangée de cases en bas de la fenêtre principale qui </translation>
    </message>
    <message>
        <source>are used to display the progress of the search, as well as the results of the search. </source>
        <translation>affichent la progression et les résultats de la recherche. </translation>
    </message>
    <message>
        <source>Below is a description of each control along with what they represent.</source>
        <translation>Voici la description de chaque case et de ce qu’elle indique.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>The first control displays the status of the search operation while searching. </source>
        <translation>La première case affiche l’état de la recherche pendant qu’elle se déroule. </translation>
    </message>
    <message>
        <source>Once the search is completed it will display the number of matching entries found along with their total </source>
        <translation>Une fois la recherche terminée, elle affiche le nombre d’entrées trouvées et leur taille </translation>
    </message>
    <message>
        <source>size.</source>
        <translation>totale.</translation>
    </message>
    <message>
        <source>Elapse Timer:</source>
        <translation>Chronomètre :</translation>
    </message>
    <message>
        <source>The second control displays how many seconds it took to perform the last search. </source>
        <translation>La deuxième case indique combien de secondes a duré la dernière recherche. </translation>
    </message>
    <message>
        <source>This is an important control as it can help you to determine which options you can select to </source>
        <translation>C’est une case importante : elle vous aide à choisir les options qui rendent </translation>
    </message>
    <message>
        <source>make the search as fast as possible.</source>
        <translation>la recherche aussi rapide que possible.</translation>
    </message>
    <message>
        <source>Status Indicators:</source>
        <translation>Voyants d’état :</translation>
    </message>
    <message>
        <source>The last control displays when Travilo is working and when Travilo is at idle. When the little </source>
        <translation>La dernière case indique si Travilo travaille ou attend. Tant que le petit </translation>
    </message>
    <message>
        <source>red light is on you should not attempt to perform any tasks other than indicated.</source>
        <translation>voyant rouge est allumé, évitez toute autre tâche que celle indiquée.</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>Assistance technique :</translation>
    </message>
    <message>
        <source>If you&apos;re experiencing problems with Travilo, or perhapes you have any suggestion to improve its </source>
        <translation>Si vous rencontrez des problèmes avec Travilo, ou si vous avez une suggestion pour le rendre plus </translation>
    </message>
    <message>
        <source>flexibility, you can contact me using one of the methods below:</source>
        <translation>souple, vous pouvez me contacter par l’un des moyens ci-dessous :</translation>
    </message>
    <message>
        <source>In Writing:</source>
        <translation>Par écrit :</translation>
    </message>
    <message>
        <source>Through the issue tracker of the Travilo project.</source>
        <translation>Par le suivi des tickets du projet Travilo.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Courriel :</translation>
    </message>
    <message>
        <source>Report problems through the project&apos;s issue tracker.</source>
        <translation>Signalez les problèmes par le suivi des tickets du projet.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Touches :</translation>
    </message>
    <message>
        <source>Enter - in Search from, Search for or Find in file: begin searching;</source>
        <translation>Entrée - dans Rechercher dans, Fichiers cherchés ou Trouver dans le fichier : lancer la recherche ;</translation>
    </message>
    <message>
        <source>in the list view: open the highlighted file, as a double click does</source>
        <translation>dans la liste : ouvrir le fichier sélectionné, comme un double-clic</translation>
    </message>
    <message>
        <source>Esc - stop searching (as Search, Stop, or the Begin-search button, which shows a stop sign while searching)</source>
        <translation>Échap - arrêter la recherche (comme Recherche, Arrêter, ou le bouton Lancer la recherche, qui montre un panneau stop pendant la recherche)</translation>
    </message>
    <message>
        <source>F1 - this screen</source>
        <translation>F1 - cet écran</translation>
    </message>
    <message>
        <source>Ctrl+B - select the folder to search from, as the folder button does</source>
        <translation>Ctrl+B - choisir le dossier où chercher, comme le bouton dossier</translation>
    </message>
    <message>
        <source>Shift+F10 or the context-menu key - the Speed menu of the highlighted file</source>
        <translation>Maj+F10 ou la touche de menu contextuel - le menu contextuel du fichier sélectionné</translation>
    </message>
    <message>
        <source>F3, Shift+F3 - in the viewer: the next or the previous found word</source>
        <translation>F3, Maj+F3 - dans la visionneuse : le mot trouvé suivant ou précédent</translation>
    </message>
    <message>
        <source>Alt+X - Exit program</source>
        <translation>Alt+X - quitter le programme</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>find files by name, size, date and content</source>
        <translation>trouver des fichiers par nom, taille, date et contenu</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>« %1 » n’est pas une date valide</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argument non valide pour former une date</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argument non valide pour former une heure</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>The desktop could not open %1 (no program is set up for files of its type, or the program failed).</source>
        <translation>Le bureau n’a pas pu ouvrir %1 (aucun programme n’est prévu pour ce type de fichier, ou le programme a échoué).</translation>
    </message>
    <message>
        <source>This file&apos;s path is longer than 4095 bytes, more than other programs can be given. Copy it into a shorter folder and open it there.</source>
        <translation>Le chemin de ce fichier dépasse 4095 octets, plus que ce qu’on peut transmettre à d’autres programmes. Copiez-le dans un dossier plus court et ouvrez-le là.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <source>encrypted</source>
        <translation>chiffré</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>trop grand</translation>
    </message>
    <message>
        <source>too slow</source>
        <translation>trop lent</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>erreur de lecture</translation>
    </message>
    <message>
        <source>no reader</source>
        <translation>aucun lecteur</translation>
    </message>
</context>
<context>
    <name>TAdvStringGrid</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Travilo V1.0  -  finds files by name, size, date and contents</source>
        <translation>Travilo V1.0  -  trouve des fichiers par nom, taille, date et contenu</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Begin search</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>S&amp;top	Esc</source>
        <translation>&amp;Arrêter	Esc</translation>
    </message>
    <message>
        <source>Stop search</source>
        <translation>Arrêter la recherche</translation>
    </message>
    <message>
        <source>Inside &amp;documents</source>
        <translation>Dans les &amp;documents</translation>
    </message>
    <message>
        <source>Search the text inside PDF, office documents, EPUB, RTF and gzip files</source>
        <translation>Chercher le texte dans les fichiers PDF, bureautiques, EPUB, RTF et gzip</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Fermer le programme</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;Trier</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Sort by &amp;name</source>
        <translation>Trier par &amp;nom</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>Sort by &amp;fullpath</source>
        <translation>Trier par &amp;chemin complet</translation>
    </message>
    <message>
        <source>Sort by fullpath</source>
        <translation>Trier par chemin complet</translation>
    </message>
    <message>
        <source>Sort by &amp;date</source>
        <translation>Trier par &amp;date</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Trier par date</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Export to &amp;text file</source>
        <translation>Exporter en fichier &amp;texte</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>Exporter en fichier texte</translation>
    </message>
    <message>
        <source>Export to &amp;HTML</source>
        <translation>Exporter en &amp;HTML</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>Exporter en HTML</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated &amp;Value File</source>
        <translation>Exporter en fichier Excel CSV (&amp;valeurs séparées par des virgules)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>About program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Sort by file name</source>
        <translation>Trier par nom de fichier</translation>
    </message>
    <message>
        <source>Sort by full path name</source>
        <translation>Trier par chemin complet</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Rechercher dans</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Fichiers cherchés</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Trouver dans le fichier</translation>
    </message>
    <message>
        <source>empty: any file</source>
        <translation>vide : tout fichier</translation>
    </message>
    <message>
        <source>Size is</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Change data for size filter</source>
        <translation>Modifier le filtre de taille</translation>
    </message>
    <message>
        <source>kb</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>Date is</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Change data for date filter</source>
        <translation>Modifier le filtre de date</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Open containing &amp;folder</source>
        <translation>Ouvrir le &amp;dossier parent</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Copier le &amp;chemin</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>Voyants d’état</translation>
    </message>
    <message>
        <source>Drive for search</source>
        <translation>Lecteurs à parcourir</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Fullpath</source>
        <translation>Chemin complet</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Size greater than, in kb</source>
        <translation>Taille supérieure à, en Ko</translation>
    </message>
    <message>
        <source>Size, second bound in kb (not used)</source>
        <translation>Taille, seconde limite en Ko (inutilisée)</translation>
    </message>
    <message>
        <source>Size less than, in kb</source>
        <translation>Taille inférieure à, en Ko</translation>
    </message>
    <message>
        <source>Size between, lower bound in kb</source>
        <translation>Taille entre, limite basse en Ko</translation>
    </message>
    <message>
        <source>Size between, upper bound in kb</source>
        <translation>Taille entre, limite haute en Ko</translation>
    </message>
    <message>
        <source>Date after</source>
        <translation>Date après</translation>
    </message>
    <message>
        <source>Date, second bound (not used)</source>
        <translation>Date, seconde limite (inutilisée)</translation>
    </message>
    <message>
        <source>Date before</source>
        <translation>Date avant</translation>
    </message>
    <message>
        <source>Date between, first bound</source>
        <translation>Date entre, première limite</translation>
    </message>
    <message>
        <source>Date between, second bound</source>
        <translation>Date entre, seconde limite</translation>
    </message>
    <message>
        <source>&amp;Search from</source>
        <translation>Rechercher &amp;dans</translation>
    </message>
    <message>
        <source>Search &amp;for</source>
        <translation>Fichiers &amp;cherchés</translation>
    </message>
    <message>
        <source>Find &amp;in file</source>
        <translation>Trouver dans le f&amp;ichier</translation>
    </message>
    <message>
        <source>A drive, the drives picked, or a folder</source>
        <translation>Un lecteur, les lecteurs choisis ou un dossier</translation>
    </message>
    <message>
        <source>File name masks, separated by ;</source>
        <translation>Masques de noms de fichiers, séparés par ;</translation>
    </message>
    <message>
        <source>Text that must occur in the file; empty finds by name only</source>
        <translation>Texte qui doit figurer dans le fichier ; vide : recherche par nom seulement</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Résultats de la recherche</translation>
    </message>
    <message>
        <source>The files found: File, Fullpath, Size, Date</source>
        <translation>Les fichiers trouvés : fichier, chemin complet, taille, date</translation>
    </message>
    <message>
        <source>Search the checked drives</source>
        <translation>Parcourir les lecteurs cochés</translation>
    </message>
    <message>
        <source>Size, first bound in kb (not used)</source>
        <translation>Taille, première limite en Ko (inutilisée)</translation>
    </message>
    <message>
        <source>Date, first bound (not used)</source>
        <translation>Date, première limite (inutilisée)</translation>
    </message>
    <message>
        <source>No Directory Selected.</source>
        <translation>Aucun dossier choisi.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n’existe pas.</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>Tell upper and lower case apart in the find text</source>
        <translation>Distinguer majuscules et minuscules dans le texte cherché</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>&amp;Whole word</source>
        <translation>&amp;Mot entier</translation>
    </message>
    <message>
        <source>Find the text only as a whole word</source>
        <translation>Trouver le texte seulement comme mot entier</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Mot entier</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>Expression ré&amp;gulière</translation>
    </message>
    <message>
        <source>Read the find text as a regular expression (Perl syntax)</source>
        <translation>Lire le texte cherché comme une expression régulière (syntaxe Perl)</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Any &amp;encoding</source>
        <translation>Tout &amp;encodage</translation>
    </message>
    <message>
        <source>Also find the text written as UTF-16 or in code page 1252</source>
        <translation>Trouver aussi le texte écrit en UTF-16 ou dans la page de code 1252</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Tout encodage</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>HTML files (*.htm)</source>
        <translation>Fichiers HTML (*.htm)</translation>
    </message>
    <message>
        <source>Comma Separated Value Files</source>
        <translation>Fichiers CSV (valeurs séparées par des virgules)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Invalid regular expression: %1 (at offset %2)</source>
        <translation>Expression régulière non valide : %1 (à la position %2)</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Recherche arrêtée</translation>
    </message>
    <message numerus="yes">
        <source>%n Items found   ( %1 ) bytes</source>
        <translation>
            <numerusform>%n élément trouvé   ( %1 ) octets</numerusform>
            <numerusform>%n éléments trouvés   ( %1 ) octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cut short</source>
        <translation>
            <numerusform>%n interrompu</numerusform>
            <numerusform>%n interrompus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document could not be read</source>
        <translation>
            <numerusform>%n document n’a pas pu être lu</numerusform>
            <numerusform>%n documents n’ont pas pu être lus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read</source>
        <translation>
            <numerusform>%n document n’a pas pu être lu</numerusform>
            <numerusform>%n documents n’ont pas pu être lus</numerusform>
        </translation>
    </message>
    <message>
        <source>Include all</source>
        <translation>Tout inclure</translation>
    </message>
    <message>
        <source>Greather than</source>
        <translation>Supérieure à</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Inférieure à</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Entre</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>… and %1 more&lt;br&gt;</source>
        <translation>… et %1 de plus&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Click for the list&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;i&gt;Cliquez pour la liste&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skip &amp;hidden files and folders</source>
        <translation>Ignorer les éléments cac&amp;hés</translation>
    </message>
    <message>
        <source>Leave out files and folders whose names begin with a dot</source>
        <translation>Laisser de côté les fichiers et dossiers dont le nom commence par un point</translation>
    </message>
    <message>
        <source>Honour .&amp;gitignore</source>
        <translation>Respecter .g&amp;itignore</translation>
    </message>
    <message>
        <source>Leave out what the .gitignore, .ignore and .git/info/exclude files ignore</source>
        <translation>Laisser de côté ce que les fichiers .gitignore, .ignore et .git/info/exclude ignorent</translation>
    </message>
    <message>
        <source>Stay on one &amp;file system</source>
        <translation>Rester sur un seul système de &amp;fichiers</translation>
    </message>
    <message>
        <source>Enter no folder on another file system than the search&apos;s start</source>
        <translation>N’entrer dans aucun dossier d’un autre système de fichiers que celui du départ</translation>
    </message>
    <message>
        <source>Skip &amp;network folders</source>
        <translation>Ignorer les dossiers ré&amp;seau</translation>
    </message>
    <message>
        <source>Enter no network file system beneath the search&apos;s start</source>
        <translation>N’entrer dans aucun système de fichiers réseau sous le départ de la recherche</translation>
    </message>
    <message>
        <source>Skip the &amp;usual folders</source>
        <translation>Ignorer les dossiers &amp;usuels</translation>
    </message>
    <message>
        <source>Fill the skip box with the usual version-control, build and cache folders</source>
        <translation>Remplir la case Sauf avec les dossiers usuels de gestion de versions, de compilation et de cache</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sauf</translation>
    </message>
    <message>
        <source>Skip folders</source>
        <translation>Dossiers à ignorer</translation>
    </message>
    <message>
        <source>folders to skip</source>
        <translation>dossiers à ignorer</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Sauf</translation>
    </message>
    <message>
        <source>Folder names and masks, separated by ;, that the search does not enter</source>
        <translation>Noms et masques de dossiers, séparés par ;, où la recherche n’entre pas</translation>
    </message>
    <message numerus="yes">
        <source>%n folders skipped</source>
        <translation>
            <numerusform>%n dossier ignoré</numerusform>
            <numerusform>%n dossiers ignorés</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hits column</source>
        <translation>Colonne des &amp;occurrences</translation>
    </message>
    <message>
        <source>Show the number of hits in each file</source>
        <translation>Afficher le nombre d&apos;occurrences dans chaque fichier</translation>
    </message>
    <message>
        <source>Sort by &amp;hits</source>
        <translation>Trier par &amp;occurrences</translation>
    </message>
    <message>
        <source>Sort by hits</source>
        <translation>Trier par occurrences</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Occurrences</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Matching lines</source>
        <translation>&amp;Lignes correspondantes</translation>
    </message>
    <message>
        <source>Show the matching lines of the highlighted file</source>
        <translation>Afficher les lignes correspondantes du fichier sélectionné</translation>
    </message>
    <message>
        <source>&amp;Context lines</source>
        <translation>Lignes de &amp;contexte</translation>
    </message>
    <message>
        <source>Lines shown above and below each matching line</source>
        <translation>Lignes affichées au-dessus et au-dessous de chaque ligne correspondante</translation>
    </message>
    <message>
        <source>Matching lines</source>
        <translation>Lignes correspondantes</translation>
    </message>
    <message>
        <source>&amp;Linux paths</source>
        <translation>Chemins &amp;Linux</translation>
    </message>
    <message>
        <source>Show paths as Linux writes them (/home/me/a.txt)</source>
        <translation>Afficher les chemins comme Linux les écrit (/home/me/a.txt)</translation>
    </message>
    <message>
        <source>Sizes in &amp;KiB, MiB…</source>
        <translation>Tailles en &amp;KiB, MiB…</translation>
    </message>
    <message>
        <source>Show sizes in KiB, MiB and GiB</source>
        <translation>Afficher les tailles en KiB, MiB et GiB</translation>
    </message>
    <message>
        <source>Date and &amp;time</source>
        <translation>Da&amp;te et heure</translation>
    </message>
    <message>
        <source>Show the time of day beside the date of the files found from now on</source>
        <translation>Afficher l&apos;heure à côté de la date des fichiers trouvés désormais</translation>
    </message>
    <message>
        <source>Inside &amp;archives</source>
        <translation>Dans les archi&amp;ves</translation>
    </message>
    <message>
        <source>Search the files inside zip, tar and 7z archives and compressed files as files</source>
        <translation>Rechercher les fichiers contenus dans les archives zip, tar et 7z et dans les fichiers compressés comme des fichiers</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Échec du chargement du flux</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Fermer </translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Se&amp;lect all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Viewer   </source>
        <translation>Visionneuse   </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not find &quot;%1&quot; in Memo1.</source>
        <translation>Impossible de trouver « %1 » dans Memo1.</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <source>Line &amp;numbers</source>
        <translation>&amp;Numéros de ligne</translation>
    </message>
    <message>
        <source>Line numbers (Ctrl+L)</source>
        <translation>Numéros de ligne (Ctrl+L)</translation>
    </message>
    <message>
        <source>invalid regular expression</source>
        <translation>expression régulière non valide</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>aucune occurrence</translation>
    </message>
    <message>
        <source>match %1 of %2</source>
        <translation>occurrence %1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n occurrence</numerusform>
            <numerusform>%n occurrences</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version v1.0</source>
        <translation>Version v1.0</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Licence : GNU GPL 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TMatchListModel</name>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>TUnreadableForm</name>
    <message>
        <source>Documents that could not be read</source>
        <translation>Documents qui n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TViewerFindBar</name>
    <message>
        <source>Find in the file</source>
        <translation>Rechercher dans le fichier</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Mot entier</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expression régulière</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Tout encodage</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Occurrence précédente (Maj+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Fermer la barre de recherche (Échap)</translation>
    </message>
</context>
</TS>
