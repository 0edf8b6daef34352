<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Buscar archivos por nombre, tamaño, fecha y contenido</translation>
    </message>
    <message>
        <source>Travilo is a small desktop file finder. Say where to look (a drive, a set of drives, or a folder with all its subfolders), which names to take (wildcard masks such as *.txt), optional size and date limits and a text that must occur inside the file. Every file that passes is listed in a grid.</source>
        <translation>Travilo es un pequeño buscador de archivos para el escritorio. Indique dónde buscar (una unidad, varias unidades o una carpeta con todas sus subcarpetas), qué nombres tomar (máscaras comodín como *.txt), límites opcionales de tamaño y fecha y un texto que debe aparecer dentro del archivo. Cada archivo que cumple se muestra en una cuadrícula.</translation>
    </message>
    <message>
        <source>From the list you can:</source>
        <translation>Desde la lista puede:</translation>
    </message>
    <message>
        <source>sort it by name, full path or date</source>
        <translation>ordenarla por nombre, ruta completa o fecha</translation>
    </message>
    <message>
        <source>open a file with its program, copy it into another folder, or drag it out</source>
        <translation>abrir un archivo con su programa, copiarlo a otra carpeta o arrastrarlo fuera</translation>
    </message>
    <message>
        <source>view a file with every occurrence of the search text marked in red</source>
        <translation>ver un archivo con cada aparición del texto buscado marcada en rojo</translation>
    </message>
    <message>
        <source>export the list as a text file, an HTML table or a CSV file</source>
        <translation>exportar la lista como archivo de texto, tabla HTML o archivo CSV</translation>
    </message>
    <message>
        <source>Travilo only reads: it never changes a file, and it never opens pipes, sockets or devices while it searches.</source>
        <translation>Travilo solo lee: nunca modifica un archivo y nunca abre tuberías, sockets ni dispositivos mientras busca.</translation>
    </message>
    <message>
        <source>The main window with the criteria panel, the results grid and the status lights</source>
        <translation>La ventana principal con el panel de criterios, la cuadrícula de resultados y las luces de estado</translation>
    </message>
    <message>
        <source>First release for Linux desktops: start from a folder given on the command line or by a file manager, drag results out to other programs, sharp pictures on high-resolution screens, and a Debian package.</source>
        <translation>Primera versión para escritorios Linux: inicio en una carpeta dada en la línea de órdenes o por un gestor de archivos, resultados que se arrastran a otros programas, imágenes nítidas en pantallas de alta resolución y un paquete Debian.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>File Finder</source>
        <translation>Buscador de archivos</translation>
    </message>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Buscar archivos por nombre, tamaño, fecha y contenido</translation>
    </message>
    <message>
        <source>find;search;grep;files;</source>
        <translation>buscar;encontrar;grep;archivos;búsqueda;</translation>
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
        <translation>Travilo sirve para encontrar en su sistema los archivos que contienen un texto determinado.</translation>
    </message>
    <message>
        <source>Menu commands:</source>
        <translation>Órdenes del menú:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search - Select this command to begin searching</source>
        <translation>Buscar - elija esta orden para empezar a buscar</translation>
    </message>
    <message>
        <source>Close - Exit programs</source>
        <translation>Cerrar - salir del programa</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Sort by name - sort listview by name</source>
        <translation>Ordenar por nombre - ordena la lista por nombre</translation>
    </message>
    <message>
        <source>Sort by fullpath - sort listview by fullpath</source>
        <translation>Ordenar por ruta completa - ordena la lista por ruta completa</translation>
    </message>
    <message>
        <source>Sort by date - sort listview by date</source>
        <translation>Ordenar por fecha - ordena la lista por fecha</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Exportar </translation>
    </message>
    <message>
        <source>Export to text files - Exports result od serching(data grid) to text file( *.txt)</source>
        <translation>Exportar a archivo de texto - exporta el resultado de la búsqueda (cuadrícula) a un archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Export to HTML files - Exports result od serching(data grid) to HTML file( *.htm)</source>
        <translation>Exportar a HTML - exporta el resultado de la búsqueda (cuadrícula) a un archivo HTML (*.htm)</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated Value File - Exports result od serching(data grid) to CSV file( *.csv) </source>
        <translation>Exportar a archivo Excel CSV - exporta el resultado de la búsqueda (cuadrícula) a un archivo CSV (*.csv) </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help - this screen</source>
        <translation>Ayuda - esta pantalla</translation>
    </message>
    <message>
        <source>About - About program</source>
        <translation>Acerca de - acerca del programa</translation>
    </message>
    <message>
        <source>Toolbar :</source>
        <translation>Barra de herramientas:</translation>
    </message>
    <message>
        <source>The Toolbar is a row of buttons at the top of the main window which represent </source>
        <translation>La barra de herramientas es una fila de botones en la parte superior de la ventana principal que representan </translation>
    </message>
    <message>
        <source>application commands. </source>
        <translation>órdenes del programa. </translation>
    </message>
    <message>
        <source>Clicking one of the buttons is a quick alternative to choosing a command from the menu. </source>
        <translation>Pulsar uno de los botones es una alternativa rápida a elegir una orden del menú. </translation>
    </message>
    <message>
        <source>Buttons on the toolbar activate and deactivate according to the state of the application.</source>
        <translation>Los botones se activan y desactivan según el estado del programa.</translation>
    </message>
    <message>
        <source>By pausing the mouse over a button it will display a tool tip with the name of the command.</source>
        <translation>Si deja el ratón sobre un botón, aparece una sugerencia con el nombre de la orden.</translation>
    </message>
    <message>
        <source>Searching control panel:</source>
        <translation>Panel de criterios:</translation>
    </message>
    <message>
        <source>Search From		Where to start the search from.</source>
        <translation>Buscar en		Dónde empieza la búsqueda.</translation>
    </message>
    <message>
        <source>Search For		Which type of files to search for.</source>
        <translation>Archivos a buscar		Qué tipo de archivos buscar.</translation>
    </message>
    <message>
        <source>Find In File		What text to find in the file.</source>
        <translation>Hallar en archivo		Qué texto encontrar en el archivo.</translation>
    </message>
    <message>
        <source>Size Is			Used to narrow the search results by file size.</source>
        <translation>Tamaño			Limita los resultados por tamaño de archivo.</translation>
    </message>
    <message>
        <source>Date Is			Used to narrow the search results by file date.</source>
        <translation>Fecha			Limita los resultados por fecha de archivo.</translation>
    </message>
    <message>
        <source>List view:</source>
        <translation>Lista:</translation>
    </message>
    <message>
        <source>The List View control is used to display the current project entries. </source>
        <translation>La lista muestra las entradas actuales. </translation>
    </message>
    <message>
        <source>Each entry consist of the Name, Path, Size, and Date of a file. </source>
        <translation>Cada entrada consta del nombre, la ruta, el tamaño y la fecha de un archivo. </translation>
    </message>
    <message>
        <source>The list view control also contains the Speed Menu that provides easy access </source>
        <translation>La lista también tiene el menú contextual, que da acceso rápido </translation>
    </message>
    <message>
        <source>to many of the Travilo menu commands.</source>
        <translation>a muchas órdenes del menú de Travilo.</translation>
    </message>
    <message>
        <source>Speed menu:</source>
        <translation>Menú contextual:</translation>
    </message>
    <message>
        <source>Open - Open file with associate program.</source>
        <translation>Abrir - abrir el archivo con el programa asociado.</translation>
    </message>
    <message>
        <source>Copy file - Copy file to specific location.</source>
        <translation>Copiar archivo - copiar el archivo a una ubicación concreta.</translation>
    </message>
    <message>
        <source>View - View file with Travilo viewer where is found word colored in red.</source>
        <translation>Ver - ver el archivo en el visor de Travilo, con la palabra encontrada en rojo.</translation>
    </message>
    <message>
        <source>Status bar:</source>
        <translation>Barra de estado:</translation>
    </message>
    <message>
        <source>The Status Bar is a row of controls at the bottom of the main window which </source>
        <translation>La barra de estado es una fila de campos en la parte inferior de la ventana principal que </translation>
    </message>
    <message>
        <source>are used to display the progress of the search, as well as the results of the search. </source>
        <translation>muestran el progreso y los resultados de la búsqueda. </translation>
    </message>
    <message>
        <source>Below is a description of each control along with what they represent.</source>
        <translation>A continuación se describe cada campo y lo que representa.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>The first control displays the status of the search operation while searching. </source>
        <translation>El primer campo muestra el estado de la búsqueda mientras se realiza. </translation>
    </message>
    <message>
        <source>Once the search is completed it will display the number of matching entries found along with their total </source>
        <translation>Al terminar la búsqueda muestra el número de entradas encontradas junto con su tamaño </translation>
    </message>
    <message>
        <source>size.</source>
        <translation>total.</translation>
    </message>
    <message>
        <source>Elapse Timer:</source>
        <translation>Cronómetro:</translation>
    </message>
    <message>
        <source>The second control displays how many seconds it took to perform the last search. </source>
        <translation>El segundo campo muestra cuántos segundos duró la última búsqueda. </translation>
    </message>
    <message>
        <source>This is an important control as it can help you to determine which options you can select to </source>
        <translation>Es un campo importante, pues le ayuda a decidir qué opciones elegir para </translation>
    </message>
    <message>
        <source>make the search as fast as possible.</source>
        <translation>que la búsqueda sea lo más rápida posible.</translation>
    </message>
    <message>
        <source>Status Indicators:</source>
        <translation>Indicadores de estado:</translation>
    </message>
    <message>
        <source>The last control displays when Travilo is working and when Travilo is at idle. When the little </source>
        <translation>El último campo muestra cuándo Travilo trabaja y cuándo está en reposo. Mientras la pequeña </translation>
    </message>
    <message>
        <source>red light is on you should not attempt to perform any tasks other than indicated.</source>
        <translation>luz roja esté encendida, no intente hacer otras tareas que las indicadas.</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>Soporte técnico:</translation>
    </message>
    <message>
        <source>If you&apos;re experiencing problems with Travilo, or perhapes you have any suggestion to improve its </source>
        <translation>Si tiene problemas con Travilo, o alguna sugerencia para hacerlo más </translation>
    </message>
    <message>
        <source>flexibility, you can contact me using one of the methods below:</source>
        <translation>flexible, puede contactarme por uno de estos medios:</translation>
    </message>
    <message>
        <source>In Writing:</source>
        <translation>Por escrito:</translation>
    </message>
    <message>
        <source>Through the issue tracker of the Travilo project.</source>
        <translation>A través del gestor de incidencias del proyecto Travilo.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Report problems through the project&apos;s issue tracker.</source>
        <translation>Informe de los problemas a través del gestor de incidencias del proyecto.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Teclas:</translation>
    </message>
    <message>
        <source>Enter - in Search from, Search for or Find in file: begin searching;</source>
        <translation>Intro - en Buscar en, Archivos a buscar o Hallar en archivo: empezar a buscar;</translation>
    </message>
    <message>
        <source>in the list view: open the highlighted file, as a double click does</source>
        <translation>en la lista: abrir el archivo resaltado, como un doble clic</translation>
    </message>
    <message>
        <source>Esc - stop searching (as Search, Stop, or the Begin-search button, which shows a stop sign while searching)</source>
        <translation>Esc - detener la búsqueda (como Buscar, Detener o el botón Iniciar búsqueda, que muestra una señal de stop mientras busca)</translation>
    </message>
    <message>
        <source>F1 - this screen</source>
        <translation>F1 - esta pantalla</translation>
    </message>
    <message>
        <source>Ctrl+B - select the folder to search from, as the folder button does</source>
        <translation>Ctrl+B - elegir la carpeta donde buscar, como el botón de carpeta</translation>
    </message>
    <message>
        <source>Shift+F10 or the context-menu key - the Speed menu of the highlighted file</source>
        <translation>Mayús+F10 o la tecla de menú contextual - el menú contextual del archivo resaltado</translation>
    </message>
    <message>
        <source>F3, Shift+F3 - in the viewer: the next or the previous found word</source>
        <translation>F3, Mayús+F3 - en el visor: la palabra encontrada siguiente o anterior</translation>
    </message>
    <message>
        <source>Alt+X - Exit program</source>
        <translation>Alt+X - salir del programa</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>find files by name, size, date and content</source>
        <translation>buscar archivos por nombre, tamaño, fecha y contenido</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Argumento no válido para formar una fecha</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Argumento no válido para formar una hora</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>The desktop could not open %1 (no program is set up for files of its type, or the program failed).</source>
        <translation>El escritorio no pudo abrir %1 (no hay ningún programa configurado para archivos de su tipo, o el programa falló).</translation>
    </message>
    <message>
        <source>This file&apos;s path is longer than 4095 bytes, more than other programs can be given. Copy it into a shorter folder and open it there.</source>
        <translation>La ruta de este archivo supera los 4095 bytes, más de lo que se puede pasar a otros programas. Cópielo a una carpeta más corta y ábralo allí.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <source>encrypted</source>
        <translation>cifrado</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>demasiado grande</translation>
    </message>
    <message>
        <source>too slow</source>
        <translation>demasiado lento</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>no reader</source>
        <translation>sin lector</translation>
    </message>
</context>
<context>
    <name>TAdvStringGrid</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Travilo V1.0  -  finds files by name, size, date and contents</source>
        <translation>Travilo V1.0  -  busca archivos por nombre, tamaño, fecha y contenido</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Begin search</source>
        <translation>Iniciar búsqueda</translation>
    </message>
    <message>
        <source>S&amp;top	Esc</source>
        <translation>&amp;Detener	Esc</translation>
    </message>
    <message>
        <source>Stop search</source>
        <translation>Detener la búsqueda</translation>
    </message>
    <message>
        <source>Inside &amp;documents</source>
        <translation>Dentro de d&amp;ocumentos</translation>
    </message>
    <message>
        <source>Search the text inside PDF, office documents, EPUB, RTF and gzip files</source>
        <translation>Buscar el texto dentro de archivos PDF, de oficina, EPUB, RTF y gzip</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Cerrar el programa</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;Ordenar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Sort by &amp;name</source>
        <translation>Ordenar por &amp;nombre</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>Sort by &amp;fullpath</source>
        <translation>Ordenar por &amp;ruta completa</translation>
    </message>
    <message>
        <source>Sort by fullpath</source>
        <translation>Ordenar por ruta completa</translation>
    </message>
    <message>
        <source>Sort by &amp;date</source>
        <translation>Ordenar por &amp;fecha</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Ordenar por fecha</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Export to &amp;text file</source>
        <translation>Exportar a archivo de &amp;texto</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>Exportar a archivo de texto</translation>
    </message>
    <message>
        <source>Export to &amp;HTML</source>
        <translation>Exportar a &amp;HTML</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>Exportar a HTML</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated &amp;Value File</source>
        <translation>Exportar a archivo Excel de &amp;valores separados por comas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>About program</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Sort by file name</source>
        <translation>Ordenar por nombre de archivo</translation>
    </message>
    <message>
        <source>Sort by full path name</source>
        <translation>Ordenar por ruta completa</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Archivos a buscar</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Hallar en archivo</translation>
    </message>
    <message>
        <source>empty: any file</source>
        <translation>vacío: cualquier archivo</translation>
    </message>
    <message>
        <source>Size is</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Change data for size filter</source>
        <translation>Cambiar los datos del filtro de tamaño</translation>
    </message>
    <message>
        <source>kb</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>Date is</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Change data for date filter</source>
        <translation>Cambiar los datos del filtro de fecha</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Copiar archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Open containing &amp;folder</source>
        <translation>Abrir la &amp;carpeta contenedora</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Copiar la &amp;ruta</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>Indicadores de estado</translation>
    </message>
    <message>
        <source>Drive for search</source>
        <translation>Unidades para buscar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Fullpath</source>
        <translation>Ruta completa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Size greater than, in kb</source>
        <translation>Tamaño mayor que, en KB</translation>
    </message>
    <message>
        <source>Size, second bound in kb (not used)</source>
        <translation>Tamaño, segundo límite en KB (sin uso)</translation>
    </message>
    <message>
        <source>Size less than, in kb</source>
        <translation>Tamaño menor que, en KB</translation>
    </message>
    <message>
        <source>Size between, lower bound in kb</source>
        <translation>Tamaño entre, límite inferior en KB</translation>
    </message>
    <message>
        <source>Size between, upper bound in kb</source>
        <translation>Tamaño entre, límite superior en KB</translation>
    </message>
    <message>
        <source>Date after</source>
        <translation>Fecha posterior a</translation>
    </message>
    <message>
        <source>Date, second bound (not used)</source>
        <translation>Fecha, segundo límite (sin uso)</translation>
    </message>
    <message>
        <source>Date before</source>
        <translation>Fecha anterior a</translation>
    </message>
    <message>
        <source>Date between, first bound</source>
        <translation>Fecha entre, primer límite</translation>
    </message>
    <message>
        <source>Date between, second bound</source>
        <translation>Fecha entre, segundo límite</translation>
    </message>
    <message>
        <source>&amp;Search from</source>
        <translation>Buscar &amp;en</translation>
    </message>
    <message>
        <source>Search &amp;for</source>
        <translation>&amp;Archivos a buscar</translation>
    </message>
    <message>
        <source>Find &amp;in file</source>
        <translation>&amp;Hallar en archivo</translation>
    </message>
    <message>
        <source>A drive, the drives picked, or a folder</source>
        <translation>Una unidad, las unidades elegidas o una carpeta</translation>
    </message>
    <message>
        <source>File name masks, separated by ;</source>
        <translation>Máscaras de nombres de archivo, separadas por ;</translation>
    </message>
    <message>
        <source>Text that must occur in the file; empty finds by name only</source>
        <translation>Texto que debe aparecer en el archivo; vacío busca solo por nombre</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Resultados de la búsqueda</translation>
    </message>
    <message>
        <source>The files found: File, Fullpath, Size, Date</source>
        <translation>Los archivos encontrados: archivo, ruta completa, tamaño, fecha</translation>
    </message>
    <message>
        <source>Search the checked drives</source>
        <translation>Buscar en las unidades marcadas</translation>
    </message>
    <message>
        <source>Size, first bound in kb (not used)</source>
        <translation>Tamaño, primer límite en KB (sin uso)</translation>
    </message>
    <message>
        <source>Date, first bound (not used)</source>
        <translation>Fecha, primer límite (sin uso)</translation>
    </message>
    <message>
        <source>No Directory Selected.</source>
        <translation>No se eligió ninguna carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Distinguir &amp;mayúsculas</translation>
    </message>
    <message>
        <source>Tell upper and lower case apart in the find text</source>
        <translation>Distinguir mayúsculas de minúsculas en el texto buscado</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>&amp;Whole word</source>
        <translation>&amp;Palabra completa</translation>
    </message>
    <message>
        <source>Find the text only as a whole word</source>
        <translation>Encontrar el texto solo como palabra completa</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Palabra completa</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>Expresión &amp;regular</translation>
    </message>
    <message>
        <source>Read the find text as a regular expression (Perl syntax)</source>
        <translation>Leer el texto buscado como expresión regular (sintaxis Perl)</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Any &amp;encoding</source>
        <translation>Cualquier &amp;codificación</translation>
    </message>
    <message>
        <source>Also find the text written as UTF-16 or in code page 1252</source>
        <translation>Encontrar también el texto escrito en UTF-16 o en la página de códigos 1252</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Cualquier codificación</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>Error al copiar</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>HTML files (*.htm)</source>
        <translation>Archivos HTML (*.htm)</translation>
    </message>
    <message>
        <source>Comma Separated Value Files</source>
        <translation>Archivos de valores separados por comas</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Invalid regular expression: %1 (at offset %2)</source>
        <translation>Expresión regular no válida: %1 (en la posición %2)</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Búsqueda detenida</translation>
    </message>
    <message numerus="yes">
        <source>%n Items found   ( %1 ) bytes</source>
        <translation>
            <numerusform>%n elemento encontrado   ( %1 ) bytes</numerusform>
            <numerusform>%n elementos encontrados   ( %1 ) bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cut short</source>
        <translation>
            <numerusform>%n interrumpido</numerusform>
            <numerusform>%n interrumpidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document could not be read</source>
        <translation>
            <numerusform>%n documento no se pudo leer</numerusform>
            <numerusform>%n documentos no se pudieron leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read</source>
        <translation>
            <numerusform>%n documento no se pudo leer</numerusform>
            <numerusform>%n documentos no se pudieron leer</numerusform>
        </translation>
    </message>
    <message>
        <source>Include all</source>
        <translation>Incluir todo</translation>
    </message>
    <message>
        <source>Greather than</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Entre</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>… and %1 more&lt;br&gt;</source>
        <translation>… y %1 más&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Click for the list&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;i&gt;Pulse para ver la lista&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skip &amp;hidden files and folders</source>
        <translation>Omitir archivos y carpetas ocu&amp;ltos</translation>
    </message>
    <message>
        <source>Leave out files and folders whose names begin with a dot</source>
        <translation>Dejar fuera los archivos y carpetas cuyo nombre empieza por un punto</translation>
    </message>
    <message>
        <source>Honour .&amp;gitignore</source>
        <translation>Respetar .&amp;gitignore</translation>
    </message>
    <message>
        <source>Leave out what the .gitignore, .ignore and .git/info/exclude files ignore</source>
        <translation>Dejar fuera lo que ignoran los archivos .gitignore, .ignore y .git/info/exclude</translation>
    </message>
    <message>
        <source>Stay on one &amp;file system</source>
        <translation>Permanecer en un &amp;sistema de archivos</translation>
    </message>
    <message>
        <source>Enter no folder on another file system than the search&apos;s start</source>
        <translation>No entrar en carpetas de otro sistema de archivos que el del inicio de la búsqueda</translation>
    </message>
    <message>
        <source>Skip &amp;network folders</source>
        <translation>Omitir carpetas de r&amp;ed</translation>
    </message>
    <message>
        <source>Enter no network file system beneath the search&apos;s start</source>
        <translation>No entrar en sistemas de archivos de red bajo el inicio de la búsqueda</translation>
    </message>
    <message>
        <source>Skip the &amp;usual folders</source>
        <translation>Omitir las carpetas &amp;habituales</translation>
    </message>
    <message>
        <source>Fill the skip box with the usual version-control, build and cache folders</source>
        <translation>Rellenar el campo Sin con las carpetas habituales de control de versiones, compilación y caché</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>Skip folders</source>
        <translation>Carpetas omitidas</translation>
    </message>
    <message>
        <source>folders to skip</source>
        <translation>carpetas a omitir</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Sin</translation>
    </message>
    <message>
        <source>Folder names and masks, separated by ;, that the search does not enter</source>
        <translation>Nombres y máscaras de carpetas, separados por ;, en los que la búsqueda no entra</translation>
    </message>
    <message numerus="yes">
        <source>%n folders skipped</source>
        <translation>
            <numerusform>%n carpeta omitida</numerusform>
            <numerusform>%n carpetas omitidas</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hits column</source>
        <translation>Columna de &amp;aciertos</translation>
    </message>
    <message>
        <source>Show the number of hits in each file</source>
        <translation>Mostrar el número de aciertos de cada archivo</translation>
    </message>
    <message>
        <source>Sort by &amp;hits</source>
        <translation>Ordenar por &amp;aciertos</translation>
    </message>
    <message>
        <source>Sort by hits</source>
        <translation>Ordenar por aciertos</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Matching lines</source>
        <translation>&amp;Líneas coincidentes</translation>
    </message>
    <message>
        <source>Show the matching lines of the highlighted file</source>
        <translation>Mostrar las líneas coincidentes del archivo resaltado</translation>
    </message>
    <message>
        <source>&amp;Context lines</source>
        <translation>Líneas de &amp;contexto</translation>
    </message>
    <message>
        <source>Lines shown above and below each matching line</source>
        <translation>Líneas mostradas encima y debajo de cada línea coincidente</translation>
    </message>
    <message>
        <source>Matching lines</source>
        <translation>Líneas coincidentes</translation>
    </message>
    <message>
        <source>&amp;Linux paths</source>
        <translation>Rutas de Li&amp;nux</translation>
    </message>
    <message>
        <source>Show paths as Linux writes them (/home/me/a.txt)</source>
        <translation>Mostrar las rutas como las escribe Linux (/home/me/a.txt)</translation>
    </message>
    <message>
        <source>Sizes in &amp;KiB, MiB…</source>
        <translation>Tamaños en &amp;KiB, MiB…</translation>
    </message>
    <message>
        <source>Show sizes in KiB, MiB and GiB</source>
        <translation>Mostrar los tamaños en KiB, MiB y GiB</translation>
    </message>
    <message>
        <source>Date and &amp;time</source>
        <translation>&amp;Fecha y hora</translation>
    </message>
    <message>
        <source>Show the time of day beside the date of the files found from now on</source>
        <translation>Mostrar la hora junto a la fecha de los archivos que se encuentren a partir de ahora</translation>
    </message>
    <message>
        <source>Inside &amp;archives</source>
        <translation>Dentro de &amp;archivos comprimidos</translation>
    </message>
    <message>
        <source>Search the files inside zip, tar and 7z archives and compressed files as files</source>
        <translation>Buscar, como archivos, los archivos contenidos en paquetes zip, tar y 7z y en archivos comprimidos</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Error al cargar el flujo</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Cerrar </translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Se&amp;lect all</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Viewer   </source>
        <translation>Visor   </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not find &quot;%1&quot; in Memo1.</source>
        <translation>No se encontró &quot;%1&quot; en Memo1.</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>Line &amp;numbers</source>
        <translation>&amp;Números de línea</translation>
    </message>
    <message>
        <source>Line numbers (Ctrl+L)</source>
        <translation>Números de línea (Ctrl+L)</translation>
    </message>
    <message>
        <source>invalid regular expression</source>
        <translation>expresión regular no válida</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>sin coincidencias</translation>
    </message>
    <message>
        <source>match %1 of %2</source>
        <translation>coincidencia %1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match</source>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n coincidencia</numerusform>
            <numerusform>%n coincidencias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version v1.0</source>
        <translation>Versión v1.0</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Licencia: GNU GPL 3 o posterior</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TMatchListModel</name>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
</context>
<context>
    <name>TUnreadableForm</name>
    <message>
        <source>Documents that could not be read</source>
        <translation>Documentos que no se pudieron leer</translation>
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
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TViewerFindBar</name>
    <message>
        <source>Find in the file</source>
        <translation>Buscar en el archivo</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Distinguir mayúsculas</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Palabra completa</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Expresión regular</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Cualquier codificación</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Coincidencia anterior (Mayús+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Coincidencia siguiente (F3)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Cerrar la barra de búsqueda (Esc)</translation>
    </message>
</context>
</TS>
