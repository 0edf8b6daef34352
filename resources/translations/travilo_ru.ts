<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Поиск файлов по имени, размеру, дате и содержимому</translation>
    </message>
    <message>
        <source>Travilo is a small desktop file finder. Say where to look (a drive, a set of drives, or a folder with all its subfolders), which names to take (wildcard masks such as *.txt), optional size and date limits and a text that must occur inside the file. Every file that passes is listed in a grid.</source>
        <translation>Travilo — небольшая программа поиска файлов для рабочего стола. Укажите, где искать (диск, набор дисков или папку со всеми вложенными папками), какие имена брать (маски с подстановочными знаками, например *.txt), необязательные ограничения по размеру и дате и текст, который должен встречаться в файле. Каждый подходящий файл выводится в таблице.</translation>
    </message>
    <message>
        <source>From the list you can:</source>
        <translation>В списке можно:</translation>
    </message>
    <message>
        <source>sort it by name, full path or date</source>
        <translation>сортировать его по имени, полному пути или дате</translation>
    </message>
    <message>
        <source>open a file with its program, copy it into another folder, or drag it out</source>
        <translation>открыть файл в его программе, скопировать в другую папку или перетащить</translation>
    </message>
    <message>
        <source>view a file with every occurrence of the search text marked in red</source>
        <translation>просмотреть файл, где каждое вхождение искомого текста выделено красным</translation>
    </message>
    <message>
        <source>export the list as a text file, an HTML table or a CSV file</source>
        <translation>экспортировать список в текстовый файл, таблицу HTML или файл CSV</translation>
    </message>
    <message>
        <source>Travilo only reads: it never changes a file, and it never opens pipes, sockets or devices while it searches.</source>
        <translation>Travilo только читает: он никогда не изменяет файлы и во время поиска никогда не открывает каналы, сокеты и устройства.</translation>
    </message>
    <message>
        <source>The main window with the criteria panel, the results grid and the status lights</source>
        <translation>Главное окно с панелью условий, таблицей результатов и индикаторами состояния</translation>
    </message>
    <message>
        <source>First release for Linux desktops: start from a folder given on the command line or by a file manager, drag results out to other programs, sharp pictures on high-resolution screens, and a Debian package.</source>
        <translation>Первый выпуск для рабочих столов Linux: запуск из папки, переданной в командной строке или файловым менеджером, перетаскивание результатов в другие программы, чёткие изображения на экранах высокого разрешения и пакет Debian.</translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>File Finder</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>Find files by name, size, date and content</source>
        <translation>Поиск файлов по имени, размеру, дате и содержимому</translation>
    </message>
    <message>
        <source>find;search;grep;files;</source>
        <translation>найти;поиск;grep;файлы;искать;</translation>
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
        <translation>Travilo помогает найти в системе файлы, содержащие заданный текст.</translation>
    </message>
    <message>
        <source>Menu commands:</source>
        <translation>Команды меню:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search - Select this command to begin searching</source>
        <translation>Искать - выберите эту команду, чтобы начать поиск</translation>
    </message>
    <message>
        <source>Close - Exit programs</source>
        <translation>Закрыть - выйти из программы</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Sort by name - sort listview by name</source>
        <translation>По имени - сортирует список по имени</translation>
    </message>
    <message>
        <source>Sort by fullpath - sort listview by fullpath</source>
        <translation>По полному пути - сортирует список по полному пути</translation>
    </message>
    <message>
        <source>Sort by date - sort listview by date</source>
        <translation>По дате - сортирует список по дате</translation>
    </message>
    <message>
        <source>Export </source>
        <translation>Экспорт </translation>
    </message>
    <message>
        <source>Export to text files - Exports result od serching(data grid) to text file( *.txt)</source>
        <translation>В текстовый файл - экспортирует результат поиска (таблицу) в текстовый файл (*.txt)</translation>
    </message>
    <message>
        <source>Export to HTML files - Exports result od serching(data grid) to HTML file( *.htm)</source>
        <translation>В HTML - экспортирует результат поиска (таблицу) в файл HTML (*.htm)</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated Value File - Exports result od serching(data grid) to CSV file( *.csv) </source>
        <translation>В файл Excel CSV - экспортирует результат поиска (таблицу) в файл CSV (*.csv) </translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help - this screen</source>
        <translation>Справка - этот экран</translation>
    </message>
    <message>
        <source>About - About program</source>
        <translation>О программе - сведения о программе</translation>
    </message>
    <message>
        <source>Toolbar :</source>
        <translation>Панель инструментов:</translation>
    </message>
    <message>
        <source>The Toolbar is a row of buttons at the top of the main window which represent </source>
        <translation>Панель инструментов — это ряд кнопок вверху главного окна, которые соответствуют </translation>
    </message>
    <message>
        <source>application commands. </source>
        <translation>командам программы. </translation>
    </message>
    <message>
        <source>Clicking one of the buttons is a quick alternative to choosing a command from the menu. </source>
        <translation>Щелчок по кнопке — быстрая замена выбору команды в меню. </translation>
    </message>
    <message>
        <source>Buttons on the toolbar activate and deactivate according to the state of the application.</source>
        <translation>Кнопки становятся доступными и недоступными в зависимости от состояния программы.</translation>
    </message>
    <message>
        <source>By pausing the mouse over a button it will display a tool tip with the name of the command.</source>
        <translation>Если задержать мышь над кнопкой, появится подсказка с названием команды.</translation>
    </message>
    <message>
        <source>Searching control panel:</source>
        <translation>Панель условий поиска:</translation>
    </message>
    <message>
        <source>Search From		Where to start the search from.</source>
        <translation>Где искать		Откуда начинается поиск.</translation>
    </message>
    <message>
        <source>Search For		Which type of files to search for.</source>
        <translation>Что искать		Какие файлы искать.</translation>
    </message>
    <message>
        <source>Find In File		What text to find in the file.</source>
        <translation>Текст в файле		Какой текст найти в файле.</translation>
    </message>
    <message>
        <source>Size Is			Used to narrow the search results by file size.</source>
        <translation>Размер			Сужает результаты по размеру файла.</translation>
    </message>
    <message>
        <source>Date Is			Used to narrow the search results by file date.</source>
        <translation>Дата			Сужает результаты по дате файла.</translation>
    </message>
    <message>
        <source>List view:</source>
        <translation>Список:</translation>
    </message>
    <message>
        <source>The List View control is used to display the current project entries. </source>
        <translation>Список показывает текущие записи. </translation>
    </message>
    <message>
        <source>Each entry consist of the Name, Path, Size, and Date of a file. </source>
        <translation>Каждая запись состоит из имени, пути, размера и даты файла. </translation>
    </message>
    <message>
        <source>The list view control also contains the Speed Menu that provides easy access </source>
        <translation>Список также имеет контекстное меню, дающее быстрый доступ </translation>
    </message>
    <message>
        <source>to many of the Travilo menu commands.</source>
        <translation>ко многим командам меню Travilo.</translation>
    </message>
    <message>
        <source>Speed menu:</source>
        <translation>Контекстное меню:</translation>
    </message>
    <message>
        <source>Open - Open file with associate program.</source>
        <translation>Открыть - открыть файл в связанной с ним программе.</translation>
    </message>
    <message>
        <source>Copy file - Copy file to specific location.</source>
        <translation>Копировать файл - скопировать файл в выбранное место.</translation>
    </message>
    <message>
        <source>View - View file with Travilo viewer where is found word colored in red.</source>
        <translation>Просмотр - показать файл в просмотрщике Travilo, где найденное слово выделено красным.</translation>
    </message>
    <message>
        <source>Status bar:</source>
        <translation>Строка состояния:</translation>
    </message>
    <message>
        <source>The Status Bar is a row of controls at the bottom of the main window which </source>
        <translation>Строка состояния — это ряд полей внизу главного окна, которые </translation>
    </message>
    <message>
        <source>are used to display the progress of the search, as well as the results of the search. </source>
        <translation>показывают ход и результаты поиска. </translation>
    </message>
    <message>
        <source>Below is a description of each control along with what they represent.</source>
        <translation>Ниже описано каждое поле и то, что оно показывает.</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Состояние:</translation>
    </message>
    <message>
        <source>The first control displays the status of the search operation while searching. </source>
        <translation>Первое поле во время поиска показывает его состояние. </translation>
    </message>
    <message>
        <source>Once the search is completed it will display the number of matching entries found along with their total </source>
        <translation>После завершения поиска оно показывает число найденных записей и их общий </translation>
    </message>
    <message>
        <source>size.</source>
        <translation>размер.</translation>
    </message>
    <message>
        <source>Elapse Timer:</source>
        <translation>Секундомер:</translation>
    </message>
    <message>
        <source>The second control displays how many seconds it took to perform the last search. </source>
        <translation>Второе поле показывает, сколько секунд занял последний поиск. </translation>
    </message>
    <message>
        <source>This is an important control as it can help you to determine which options you can select to </source>
        <translation>Это важное поле: оно помогает решить, какие параметры выбрать, чтобы </translation>
    </message>
    <message>
        <source>make the search as fast as possible.</source>
        <translation>поиск шёл как можно быстрее.</translation>
    </message>
    <message>
        <source>Status Indicators:</source>
        <translation>Индикаторы состояния:</translation>
    </message>
    <message>
        <source>The last control displays when Travilo is working and when Travilo is at idle. When the little </source>
        <translation>Последнее поле показывает, работает Travilo или простаивает. Пока маленький </translation>
    </message>
    <message>
        <source>red light is on you should not attempt to perform any tasks other than indicated.</source>
        <translation>красный индикатор горит, не стоит делать ничего, кроме указанного.</translation>
    </message>
    <message>
        <source>Technical support:</source>
        <translation>Техническая поддержка:</translation>
    </message>
    <message>
        <source>If you&apos;re experiencing problems with Travilo, or perhapes you have any suggestion to improve its </source>
        <translation>Если у вас возникли проблемы с Travilo или есть предложения, как сделать его </translation>
    </message>
    <message>
        <source>flexibility, you can contact me using one of the methods below:</source>
        <translation>гибче, со мной можно связаться одним из способов ниже:</translation>
    </message>
    <message>
        <source>In Writing:</source>
        <translation>Письменно:</translation>
    </message>
    <message>
        <source>Through the issue tracker of the Travilo project.</source>
        <translation>Через систему отслеживания ошибок проекта Travilo.</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Электронная почта:</translation>
    </message>
    <message>
        <source>Report problems through the project&apos;s issue tracker.</source>
        <translation>Сообщайте о проблемах через систему отслеживания ошибок проекта.</translation>
    </message>
    <message>
        <source>Keys:</source>
        <translation>Клавиши:</translation>
    </message>
    <message>
        <source>Enter - in Search from, Search for or Find in file: begin searching;</source>
        <translation>Enter - в полях «Где искать», «Что искать» или «Текст в файле»: начать поиск;</translation>
    </message>
    <message>
        <source>in the list view: open the highlighted file, as a double click does</source>
        <translation>в списке: открыть выделенный файл, как двойной щелчок</translation>
    </message>
    <message>
        <source>Esc - stop searching (as Search, Stop, or the Begin-search button, which shows a stop sign while searching)</source>
        <translation>Esc - остановить поиск (как «Поиск», «Остановить» или кнопка «Начать поиск», которая во время поиска показывает знак «стоп»)</translation>
    </message>
    <message>
        <source>F1 - this screen</source>
        <translation>F1 - этот экран</translation>
    </message>
    <message>
        <source>Ctrl+B - select the folder to search from, as the folder button does</source>
        <translation>Ctrl+B - выбрать папку для поиска, как кнопка папки</translation>
    </message>
    <message>
        <source>Shift+F10 or the context-menu key - the Speed menu of the highlighted file</source>
        <translation>Shift+F10 или клавиша контекстного меню - контекстное меню выделенного файла</translation>
    </message>
    <message>
        <source>F3, Shift+F3 - in the viewer: the next or the previous found word</source>
        <translation>F3, Shift+F3 - в просмотрщике: следующее или предыдущее найденное слово</translation>
    </message>
    <message>
        <source>Alt+X - Exit program</source>
        <translation>Alt+X - выйти из программы</translation>
    </message>
</context>
<context>
    <name>Manual</name>
    <message>
        <source>find files by name, size, date and content</source>
        <translation>поиск файлов по имени, размеру, дате и содержимому</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» не является допустимой датой</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Недопустимый аргумент для составления даты</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Недопустимый аргумент для составления времени</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
    <message>
        <source>The desktop could not open %1 (no program is set up for files of its type, or the program failed).</source>
        <translation>Рабочему столу не удалось открыть %1 (для файлов этого типа не настроена программа, или программа завершилась с ошибкой).</translation>
    </message>
    <message>
        <source>This file&apos;s path is longer than 4095 bytes, more than other programs can be given. Copy it into a shorter folder and open it there.</source>
        <translation>Путь к этому файлу длиннее 4095 байт — больше, чем можно передать другим программам. Скопируйте файл в папку с более коротким путём и откройте его там.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
</context>
<context>
    <name>ReadFailure</name>
    <message>
        <source>encrypted</source>
        <translation>зашифрован</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>повреждён</translation>
    </message>
    <message>
        <source>too large</source>
        <translation>слишком большой</translation>
    </message>
    <message>
        <source>too slow</source>
        <translation>слишком медленно</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>ошибка чтения</translation>
    </message>
    <message>
        <source>no reader</source>
        <translation>нет средства чтения</translation>
    </message>
</context>
<context>
    <name>TAdvStringGrid</name>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Travilo V1.0  -  finds files by name, size, date and contents</source>
        <translation>Travilo V1.0  -  ищет файлы по имени, размеру, дате и содержимому</translation>
    </message>
    <message>
        <source>Se&amp;arch</source>
        <translation>&amp;Поиск</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Искать</translation>
    </message>
    <message>
        <source>Begin search</source>
        <translation>Начать поиск</translation>
    </message>
    <message>
        <source>S&amp;top	Esc</source>
        <translation>&amp;Остановить	Esc</translation>
    </message>
    <message>
        <source>Stop search</source>
        <translation>Остановить поиск</translation>
    </message>
    <message>
        <source>Inside &amp;documents</source>
        <translation>Внутри &amp;документов</translation>
    </message>
    <message>
        <source>Search the text inside PDF, office documents, EPUB, RTF and gzip files</source>
        <translation>Искать текст внутри файлов PDF, офисных документов, EPUB, RTF и gzip</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>S&amp;ort</source>
        <translation>&amp;Сортировка</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Sort by &amp;name</source>
        <translation>По &amp;имени</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Сортировать по имени</translation>
    </message>
    <message>
        <source>Sort by &amp;fullpath</source>
        <translation>По &amp;полному пути</translation>
    </message>
    <message>
        <source>Sort by fullpath</source>
        <translation>Сортировать по полному пути</translation>
    </message>
    <message>
        <source>Sort by &amp;date</source>
        <translation>По &amp;дате</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Сортировать по дате</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Export to &amp;text file</source>
        <translation>В &amp;текстовый файл</translation>
    </message>
    <message>
        <source>Export to text file</source>
        <translation>Экспорт в текстовый файл</translation>
    </message>
    <message>
        <source>Export to &amp;HTML</source>
        <translation>В &amp;HTML</translation>
    </message>
    <message>
        <source>Export to HTML</source>
        <translation>Экспорт в HTML</translation>
    </message>
    <message>
        <source>Export to Excel Comma Separated &amp;Value File</source>
        <translation>В файл Excel CSV (&amp;значения через запятую)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>He&amp;lp</source>
        <translation>Сп&amp;равка</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>About program</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Sort by file name</source>
        <translation>Сортировать по имени файла</translation>
    </message>
    <message>
        <source>Sort by full path name</source>
        <translation>Сортировать по полному пути</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Где искать</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Что искать</translation>
    </message>
    <message>
        <source>Find in file</source>
        <translation>Текст в файле</translation>
    </message>
    <message>
        <source>empty: any file</source>
        <translation>пусто: любой файл</translation>
    </message>
    <message>
        <source>Size is</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Change data for size filter</source>
        <translation>Изменить условие по размеру</translation>
    </message>
    <message>
        <source>kb</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>Date is</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Change data for date filter</source>
        <translation>Изменить условие по дате</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Copy file</source>
        <translation>Копировать файл</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Open containing &amp;folder</source>
        <translation>Открыть &amp;папку с файлом</translation>
    </message>
    <message>
        <source>Copy &amp;path</source>
        <translation>Копировать п&amp;уть</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Status Indicators</source>
        <translation>Индикаторы состояния</translation>
    </message>
    <message>
        <source>Drive for search</source>
        <translation>Диски для поиска</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Fullpath</source>
        <translation>Полный путь</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Size greater than, in kb</source>
        <translation>Размер больше, в КБ</translation>
    </message>
    <message>
        <source>Size, second bound in kb (not used)</source>
        <translation>Размер, вторая граница в КБ (не используется)</translation>
    </message>
    <message>
        <source>Size less than, in kb</source>
        <translation>Размер меньше, в КБ</translation>
    </message>
    <message>
        <source>Size between, lower bound in kb</source>
        <translation>Размер между, нижняя граница в КБ</translation>
    </message>
    <message>
        <source>Size between, upper bound in kb</source>
        <translation>Размер между, верхняя граница в КБ</translation>
    </message>
    <message>
        <source>Date after</source>
        <translation>Дата после</translation>
    </message>
    <message>
        <source>Date, second bound (not used)</source>
        <translation>Дата, вторая граница (не используется)</translation>
    </message>
    <message>
        <source>Date before</source>
        <translation>Дата до</translation>
    </message>
    <message>
        <source>Date between, first bound</source>
        <translation>Дата между, первая граница</translation>
    </message>
    <message>
        <source>Date between, second bound</source>
        <translation>Дата между, вторая граница</translation>
    </message>
    <message>
        <source>&amp;Search from</source>
        <translation>&amp;Где искать</translation>
    </message>
    <message>
        <source>Search &amp;for</source>
        <translation>&amp;Что искать</translation>
    </message>
    <message>
        <source>Find &amp;in file</source>
        <translation>&amp;Текст в файле</translation>
    </message>
    <message>
        <source>A drive, the drives picked, or a folder</source>
        <translation>Диск, выбранные диски или папка</translation>
    </message>
    <message>
        <source>File name masks, separated by ;</source>
        <translation>Маски имён файлов через ;</translation>
    </message>
    <message>
        <source>Text that must occur in the file; empty finds by name only</source>
        <translation>Текст, который должен быть в файле; пусто — поиск только по имени</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Результаты поиска</translation>
    </message>
    <message>
        <source>The files found: File, Fullpath, Size, Date</source>
        <translation>Найденные файлы: файл, полный путь, размер, дата</translation>
    </message>
    <message>
        <source>Search the checked drives</source>
        <translation>Искать на отмеченных дисках</translation>
    </message>
    <message>
        <source>Size, first bound in kb (not used)</source>
        <translation>Размер, первая граница в КБ (не используется)</translation>
    </message>
    <message>
        <source>Date, first bound (not used)</source>
        <translation>Дата, первая граница (не используется)</translation>
    </message>
    <message>
        <source>No Directory Selected.</source>
        <translation>Папка не выбрана.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Учитывать регистр</translation>
    </message>
    <message>
        <source>Tell upper and lower case apart in the find text</source>
        <translation>Различать прописные и строчные буквы в искомом тексте</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <source>&amp;Whole word</source>
        <translation>&amp;Слово целиком</translation>
    </message>
    <message>
        <source>Find the text only as a whole word</source>
        <translation>Находить текст только как целое слово</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Слово целиком</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>&amp;Регулярное выражение</translation>
    </message>
    <message>
        <source>Read the find text as a regular expression (Perl syntax)</source>
        <translation>Читать искомый текст как регулярное выражение (синтаксис Perl)</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Any &amp;encoding</source>
        <translation>&amp;Любая кодировка</translation>
    </message>
    <message>
        <source>Also find the text written as UTF-16 or in code page 1252</source>
        <translation>Находить текст также в UTF-16 или в кодовой странице 1252</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Любая кодировка</translation>
    </message>
    <message>
        <source>Copy Failed</source>
        <translation>Не удалось скопировать</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>HTML files (*.htm)</source>
        <translation>Файлы HTML (*.htm)</translation>
    </message>
    <message>
        <source>Comma Separated Value Files</source>
        <translation>Файлы CSV (значения через запятую)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Invalid regular expression: %1 (at offset %2)</source>
        <translation>Недопустимое регулярное выражение: %1 (в позиции %2)</translation>
    </message>
    <message>
        <source>Search stopped</source>
        <translation>Поиск остановлен</translation>
    </message>
    <message numerus="yes">
        <source>%n Items found   ( %1 ) bytes</source>
        <translation>
            <numerusform>Найден %n элемент   ( %1 ) байт</numerusform>
            <numerusform>Найдено %n элемента   ( %1 ) байт</numerusform>
            <numerusform>Найдено %n элементов   ( %1 ) байт</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cut short</source>
        <translation>
            <numerusform>%n прерван</numerusform>
            <numerusform>%n прервано</numerusform>
            <numerusform>%n прервано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n document could not be read</source>
        <translation>
            <numerusform>%n документ не удалось прочитать</numerusform>
            <numerusform>%n документа не удалось прочитать</numerusform>
            <numerusform>%n документов не удалось прочитать</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n documents could not be read</source>
        <translation>
            <numerusform>%n документ не удалось прочитать</numerusform>
            <numerusform>%n документа не удалось прочитать</numerusform>
            <numerusform>%n документов не удалось прочитать</numerusform>
        </translation>
    </message>
    <message>
        <source>Include all</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Greather than</source>
        <translation>Больше</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Меньше</translation>
    </message>
    <message>
        <source>Between</source>
        <translation>Между</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
    <message>
        <source>… and %1 more&lt;br&gt;</source>
        <translation>… и ещё %1&lt;br&gt;</translation>
    </message>
    <message>
        <source>&lt;i&gt;Click for the list&lt;/i&gt;&lt;/p&gt;</source>
        <translation>&lt;i&gt;Щёлкните, чтобы открыть список&lt;/i&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Skip &amp;hidden files and folders</source>
        <translation>Пропускать с&amp;крытые файлы и папки</translation>
    </message>
    <message>
        <source>Leave out files and folders whose names begin with a dot</source>
        <translation>Не брать файлы и папки, имена которых начинаются с точки</translation>
    </message>
    <message>
        <source>Honour .&amp;gitignore</source>
        <translation>Учитывать .&amp;gitignore</translation>
    </message>
    <message>
        <source>Leave out what the .gitignore, .ignore and .git/info/exclude files ignore</source>
        <translation>Не брать то, что исключают файлы .gitignore, .ignore и .git/info/exclude</translation>
    </message>
    <message>
        <source>Stay on one &amp;file system</source>
        <translation>Не покидать &amp;файловую систему</translation>
    </message>
    <message>
        <source>Enter no folder on another file system than the search&apos;s start</source>
        <translation>Не заходить в папки другой файловой системы, чем у начала поиска</translation>
    </message>
    <message>
        <source>Skip &amp;network folders</source>
        <translation>Пропускать с&amp;етевые папки</translation>
    </message>
    <message>
        <source>Enter no network file system beneath the search&apos;s start</source>
        <translation>Не заходить в сетевые файловые системы ниже начала поиска</translation>
    </message>
    <message>
        <source>Skip the &amp;usual folders</source>
        <translation>Пропускать о&amp;бычные папки</translation>
    </message>
    <message>
        <source>Fill the skip box with the usual version-control, build and cache folders</source>
        <translation>Заполнить поле «Без» обычными папками систем контроля версий, сборки и кэша</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Без</translation>
    </message>
    <message>
        <source>Skip folders</source>
        <translation>Пропускаемые папки</translation>
    </message>
    <message>
        <source>folders to skip</source>
        <translation>какие папки пропустить</translation>
    </message>
    <message>
        <source>S&amp;kip</source>
        <translation>&amp;Без</translation>
    </message>
    <message>
        <source>Folder names and masks, separated by ;, that the search does not enter</source>
        <translation>Имена и маски папок через ;, в которые поиск не заходит</translation>
    </message>
    <message numerus="yes">
        <source>%n folders skipped</source>
        <translation>
            <numerusform>%n папка пропущена</numerusform>
            <numerusform>%n папки пропущено</numerusform>
            <numerusform>%n папок пропущено</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Hits column</source>
        <translation>Стол&amp;бец совпадений</translation>
    </message>
    <message>
        <source>Show the number of hits in each file</source>
        <translation>Показывать число совпадений в каждом файле</translation>
    </message>
    <message>
        <source>Sort by &amp;hits</source>
        <translation>По &amp;числу совпадений</translation>
    </message>
    <message>
        <source>Sort by hits</source>
        <translation>Сортировать по числу совпадений</translation>
    </message>
    <message>
        <source>Hits</source>
        <translation>Совпадения</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Matching lines</source>
        <translation>&amp;Строки с совпадениями</translation>
    </message>
    <message>
        <source>Show the matching lines of the highlighted file</source>
        <translation>Показать строки с совпадениями выделенного файла</translation>
    </message>
    <message>
        <source>&amp;Context lines</source>
        <translation>Строки &amp;контекста</translation>
    </message>
    <message>
        <source>Lines shown above and below each matching line</source>
        <translation>Строки, показываемые над и под каждой строкой с совпадением</translation>
    </message>
    <message>
        <source>Matching lines</source>
        <translation>Строки с совпадениями</translation>
    </message>
    <message>
        <source>&amp;Linux paths</source>
        <translation>Пу&amp;ти Linux</translation>
    </message>
    <message>
        <source>Show paths as Linux writes them (/home/me/a.txt)</source>
        <translation>Показывать пути так, как их пишет Linux (/home/me/a.txt)</translation>
    </message>
    <message>
        <source>Sizes in &amp;KiB, MiB…</source>
        <translation>Ра&amp;змеры в KiB, MiB…</translation>
    </message>
    <message>
        <source>Show sizes in KiB, MiB and GiB</source>
        <translation>Показывать размеры в KiB, MiB и GiB</translation>
    </message>
    <message>
        <source>Date and &amp;time</source>
        <translation>Дата и &amp;время</translation>
    </message>
    <message>
        <source>Show the time of day beside the date of the files found from now on</source>
        <translation>Показывать время рядом с датой у файлов, найденных с этого момента</translation>
    </message>
    <message>
        <source>Inside &amp;archives</source>
        <translation>Внутри &amp;архивов</translation>
    </message>
    <message>
        <source>Search the files inside zip, tar and 7z archives and compressed files as files</source>
        <translation>Искать файлы внутри архивов zip, tar и 7z и сжатых файлов как обычные файлы</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Не удалось загрузить поток</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Close </source>
        <translation>Закрыть </translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Se&amp;lect all</source>
        <translation>Выделить вс&amp;ё</translation>
    </message>
    <message>
        <source>Viewer   </source>
        <translation>Просмотр   </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not find &quot;%1&quot; in Memo1.</source>
        <translation>Не удалось найти «%1» в Memo1.</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Найти...</translation>
    </message>
    <message>
        <source>Line &amp;numbers</source>
        <translation>Номера &amp;строк</translation>
    </message>
    <message>
        <source>Line numbers (Ctrl+L)</source>
        <translation>Номера строк (Ctrl+L)</translation>
    </message>
    <message>
        <source>invalid regular expression</source>
        <translation>недопустимое регулярное выражение</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>нет совпадений</translation>
    </message>
    <message>
        <source>match %1 of %2</source>
        <translation>совпадение %1 из %2</translation>
    </message>
    <message numerus="yes">
        <source>%n match</source>
        <translation>
            <numerusform>%n совпадение</numerusform>
            <numerusform>%n совпадения</numerusform>
            <numerusform>%n совпадений</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n совпадение</numerusform>
            <numerusform>%n совпадения</numerusform>
            <numerusform>%n совпадений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version v1.0</source>
        <translation>Версия v1.0</translation>
    </message>
    <message>
        <source>Licence: GNU GPL 3 or later</source>
        <translation>Лицензия: GNU GPL 3 или новее</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TMatchListModel</name>
    <message>
        <source>Line</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>TUnreadableForm</name>
    <message>
        <source>Documents that could not be read</source>
        <translation>Документы, которые не удалось прочитать</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>TViewerFindBar</name>
    <message>
        <source>Find in the file</source>
        <translation>Найти в файле</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Учитывать регистр</translation>
    </message>
    <message>
        <source>Whole word</source>
        <translation>Слово целиком</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Any encoding</source>
        <translation>Любая кодировка</translation>
    </message>
    <message>
        <source>Previous match (Shift+F3)</source>
        <translation>Предыдущее совпадение (Shift+F3)</translation>
    </message>
    <message>
        <source>Next match (F3)</source>
        <translation>Следующее совпадение (F3)</translation>
    </message>
    <message>
        <source>Close the find bar (Esc)</source>
        <translation>Закрыть панель поиска (Esc)</translation>
    </message>
</context>
</TS>
