<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>Select archives to extract</source>
            <extracomment>English: Select archives to extract</extracomment>
            <translation>Выберите архивы для извлечения</translation>
        </message>
        <message>
            <source>Extract</source>
            <extracomment>English: Extract</extracomment>
            <translation>Извлечь</translation>
        </message>
        <message numerus="yes">
            <source>Please select the extracted destination for %n archives</source>
            <extracomment>English: Choose where to extract %n archive | Choose where to extract %n archives</extracomment>
            <translation>
                <numerusform>Выберите, куда извлечь %n архив</numerusform>
                <numerusform>Выберите, куда извлечь %n архива</numerusform>
                <numerusform>Выберите, куда извлечь %n архивов</numerusform>
            </translation>
        </message>
        <message>
            <source>Please select the extracted destination for "%1"</source>
            <extracomment>English: Choose where to extract “%1”</extracomment>
            <translation>Выберите, куда извлечь «%1»</translation>
        </message>
        <message numerus="yes">
            <source>Extracted “%1”, %n entries missing</source>
            <extracomment>English: Extracted “%1”, %n entry missing | Extracted “%1”, %n entries missing</extracomment>
            <translation>
                <numerusform>«%1» извлечён, не хватает %n элемента</numerusform>
                <numerusform>«%1» извлечён, не хватает %n элементов</numerusform>
                <numerusform>«%1» извлечён, не хватает %n элементов</numerusform>
            </translation>
        </message>
        <message>
            <source>Extracted “%1”</source>
            <extracomment>English: Extracted “%1”</extracomment>
            <translation>«%1» извлечён</translation>
        </message>
        <message>
            <source>The contents are in “%1”.</source>
            <extracomment>English: The contents are in “%1”.</extracomment>
            <translation>Содержимое находится в «%1».</translation>
        </message>
        <message>
            <source>“%1” was extracted incompletely</source>
            <extracomment>English: “%1” was extracted incompletely</extracomment>
            <translation>«%1» извлечён не полностью</translation>
        </message>
        <message>
            <source>Nothing was extracted.</source>
            <extracomment>English: Nothing was extracted.</extracomment>
            <translation>Ничего не извлечено.</translation>
        </message>
        <message>
            <source>“%1” could not be extracted</source>
            <extracomment>English: “%1” could not be extracted</extracomment>
            <translation>Не удалось извлечь «%1»</translation>
        </message>
        <message>
            <source>Select archives to test</source>
            <extracomment>English: Select archives to test</extracomment>
            <translation>Выберите архивы для проверки</translation>
        </message>
        <message>
            <source>Test</source>
            <extracomment>English: Test</extracomment>
            <translation>Проверить</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <extracomment>English: %1: %2</extracomment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>“%1” is intact</source>
            <extracomment>English: “%1” is intact</extracomment>
            <translation>«%1» цел</translation>
        </message>
        <message>
            <source>“%1” failed the test</source>
            <extracomment>English: “%1” failed the test</extracomment>
            <translation>«%1» не прошёл проверку</translation>
        </message>
    </context>
    <context>
        <name>CustomePanel</name>
        <message>
            <source>Archives</source>
            <extracomment>English: Archives</extracomment>
            <translation>Архивы</translation>
        </message>
    </context>
    <context>
        <name>DDDatDropView</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <extracomment>English: Only one archive at a time can be opened here.</extracomment>
            <translation>Здесь можно открыть только один архив за раз.</translation>
        </message>
        <message>
            <source>Only winmail.dat files and mail files (.eml) can be opened here.</source>
            <extracomment>English: Only winmail.dat files and mail files (.eml) can be opened here.</extracomment>
            <translation>Здесь можно открыть только файлы winmail.dat и файлы писем (.eml).</translation>
        </message>
    </context>
    <context>
        <name>OR7zWriter</name>
        <message>
            <source>7-Zip ended with status %1.</source>
            <extracomment>English: 7-Zip ended with status %1.</extracomment>
            <translation>7-Zip завершился с кодом %1.</translation>
        </message>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <extracomment>English: The 7-Zip program (7zz) is not installed.</extracomment>
            <translation>Программа 7-Zip (7zz) не установлена.</translation>
        </message>
        <message>
            <source>A password cannot hold a line break.</source>
            <extracomment>English: A password cannot hold a line break.</extracomment>
            <translation>Пароль не может содержать перевод строки.</translation>
        </message>
        <message>
            <source>7-Zip stopped unexpectedly.</source>
            <extracomment>English: 7-Zip stopped unexpectedly.</extracomment>
            <translation>7-Zip неожиданно прекратил работу.</translation>
        </message>
    </context>
    <context>
        <name>ORAlert</name>
        <message>
            <source>Information</source>
            <extracomment>English: Information</extracomment>
            <translation>Информация</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveCheck</name>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <extracomment>English: The 7-Zip program (7zz) is not installed.</extracomment>
            <translation>Программа 7-Zip (7zz) не установлена.</translation>
        </message>
        <message>
            <source>The archive cannot be listed again.</source>
            <extracomment>English: The archive cannot be listed again.</extracomment>
            <translation>Не удаётся повторно прочитать список архива.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveContentsViewController</name>
        <message>
            <source>Extract</source>
            <extracomment>English: Extract</extracomment>
            <translation>Извлечь</translation>
        </message>
        <message>
            <source>Extract the whole archive</source>
            <extracomment>English: Extract the whole archive</extracomment>
            <translation>Извлечь весь архив</translation>
        </message>
        <message>
            <source>Extract selected</source>
            <extracomment>English: Extract selected</extracomment>
            <translation>Извлечь выбранное</translation>
        </message>
        <message>
            <source>Extract the selected items</source>
            <extracomment>English: Extract the selected items</extracomment>
            <translation>Извлечь выбранные элементы</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Просмотр</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <extracomment>English: Preview the selected file (Space)</extracomment>
            <translation>Просмотр выбранного файла (Пробел)</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>English: Clear</extracomment>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Search by name</source>
            <extracomment>English: Search by name</extracomment>
            <translation>Поиск по имени</translation>
        </message>
        <message>
            <source>Settings</source>
            <extracomment>English: Settings</extracomment>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Preferences</source>
            <extracomment>English: Preferences</extracomment>
            <translation>Параметры</translation>
        </message>
        <message>
            <source>?</source>
            <extracomment>English: ?</extracomment>
            <translation>?</translation>
        </message>
        <message>
            <source>How to use the browser</source>
            <extracomment>English: How to use the browser</extracomment>
            <translation>Как пользоваться просмотром архива</translation>
        </message>
        <message>
            <source>The encoding of the file names in this archive is not known. Choose the one in which they read right:</source>
            <extracomment>English: The encoding of the file names in this archive is not known. Choose the one in which they read right:</extracomment>
            <translation>Кодировка имён файлов в этом архиве неизвестна. Выберите ту, в которой они читаются правильно:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>List</source>
            <extracomment>English: List</extracomment>
            <translation>Показать</translation>
        </message>
        <message>
            <source>This archive is encrypted. Password:</source>
            <extracomment>English: This archive is encrypted. Password:</extracomment>
            <translation>Этот архив зашифрован. Пароль:</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Drop an archive here to see what it holds</source>
            <extracomment>English: Drop an archive here to see what it holds</extracomment>
            <translation>Перетащите сюда архив, чтобы увидеть его содержимое</translation>
        </message>
        <message>
            <source>Open Archive…</source>
            <extracomment>English: Open Archive…</extracomment>
            <translation>Открыть архив…</translation>
        </message>
        <message>
            <source>Drop an archive here to extract it at once, or open one to see what it holds</source>
            <extracomment>English: Drop an archive here to extract it at once, or open one to see what it holds</extracomment>
            <translation>Перетащите сюда архив, чтобы сразу его извлечь, или откройте архив, чтобы увидеть его содержимое</translation>
        </message>
        <message>
            <source>Wrong password, try again</source>
            <extracomment>English: Wrong password, try again.</extracomment>
            <translation>Неверный пароль, попробуйте ещё раз.</translation>
        </message>
        <message>
            <source>Reading the archive…</source>
            <extracomment>English: Reading the archive…</extracomment>
            <translation>Чтение архива…</translation>
        </message>
        <message>
            <source>DO NOT support quicklook this archive, please close 'Preview an archive's file list without extraction' in Preferences Panel to extract directly</source>
            <extracomment>English: This archive cannot be shown before it is extracted. Turn off “List an opened archive’s contents instead of extracting it” in Preferences to extract it directly.</extracomment>
            <translation>Этот архив нельзя показать до извлечения. Отключите «Показывать содержимое открытого архива вместо извлечения» в параметрах, чтобы извлекать его сразу.</translation>
        </message>
        <message>
            <source>Checking the password…</source>
            <extracomment>English: Checking the password…</extracomment>
            <translation>Проверка пароля…</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>Очистить список? Очищается только список: ни один файл не удаляется с диска.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <extracomment>English: Select an archive to browse</extracomment>
            <translation>Выберите архив для просмотра</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Drop an archive on this pane to see what it holds without extracting it: "List an opened archive's contents instead of extracting it" is on in Preferences.</source>
            <extracomment>English: Drop an archive on this pane to see what it holds without extracting it: “List an opened archive’s contents instead of extracting it” is on in Preferences.</extracomment>
            <translation>Перетащите архив на эту панель, чтобы увидеть его содержимое без извлечения: в параметрах включено «Показывать содержимое открытого архива вместо извлечения».</translation>
        </message>
        <message>
            <source>An archive dropped on this pane is extracted at once, to the destination of the settings: "List an opened archive's contents instead of extracting it" is off in Preferences. Open Archive… shows what an archive holds without extracting it.</source>
            <extracomment>English: An archive dropped on this pane is extracted at once, to the destination of the settings: “List an opened archive’s contents instead of extracting it” is off in Preferences. Open Archive… shows what an archive holds without extracting it.</extracomment>
            <translation>Архив, перетащенный на эту панель, сразу извлекается в место, заданное в настройках: в параметрах отключено «Показывать содержимое открытого архива вместо извлечения». «Открыть архив…» показывает содержимое архива без извлечения.</translation>
        </message>
        <message>
            <source>• Extract writes the whole archive to the destination of the settings.
• Extract selected writes only the selected files and folders.
• Double-click a file (or press Return) to open it with its application.
• Select a file and press Space (or Preview) to look at it.
• Drag files or folders out of the list into a file manager to copy them.
• Type in the search field to show only names that contain the text.</source>
            <extracomment>English: • Extract writes the whole archive to the destination of the settings.
• Extract selected writes only the selected files and folders.
• Double-click a file (or press Return) to open it with its application.
• Select a file and press Space (or Preview) to look at it.
• Drag files or folders out of the list into a file manager to copy them.
• Type in the search field to show only names that contain the text.</extracomment>
            <translation>• «Извлечь» записывает весь архив в место, заданное в настройках.
• «Извлечь выбранное» записывает только выбранные файлы и папки.
• Дважды щёлкните файл (или нажмите Enter), чтобы открыть его в его приложении.
• Выберите файл и нажмите Пробел (или «Просмотр»), чтобы посмотреть его.
• Перетащите файлы или папки из списка в файловый менеджер, чтобы скопировать их.
• Вводите текст в поле поиска, чтобы показать только имена, которые его содержат.</translation>
        </message>
        <message>
            <source>Extracting the whole archive: the task window shows the job.</source>
            <extracomment>English: Extracting the whole archive: the task window shows the job.</extracomment>
            <translation>Извлекается весь архив: задание показано в окне заданий.</translation>
        </message>
        <message>
            <source>Nothing to extract: the selected folders hold no files.</source>
            <extracomment>English: Nothing to extract: the selected folders hold no files.</extracomment>
            <translation>Нечего извлекать: в выбранных папках нет файлов.</translation>
        </message>
        <message numerus="yes">
            <source>Extracting %n file(s): the task window shows the job.</source>
            <extracomment>English: Extracting %n file: the task window shows the job. | Extracting %n files: the task window shows the job.</extracomment>
            <translation>
                <numerusform>Извлекается %n файл: задание показано в окне заданий.</numerusform>
                <numerusform>Извлекаются %n файла: задание показано в окне заданий.</numerusform>
                <numerusform>Извлекаются %n файлов: задание показано в окне заданий.</numerusform>
            </translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Выберите место назначения</translation>
        </message>
        <message>
            <source>Extract...</source>
            <extracomment>English: Extracting…</extracomment>
            <translation>Извлечение…</translation>
        </message>
        <message>
            <source>The extraction was cancelled; what was written stays in "%1".</source>
            <extracomment>English: The extraction was cancelled; what was written stays in “%1”.</extracomment>
            <translation>Извлечение отменено; то, что уже записано, осталось в «%1».</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be written.</source>
            <extracomment>English: %n item could not be written. | %n items could not be written.</extracomment>
            <translation>
                <numerusform>Не удалось записать %n элемент.</numerusform>
                <numerusform>Не удалось записать %n элемента.</numerusform>
                <numerusform>Не удалось записать %n элементов.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items could not be written:
%1</source>
            <extracomment>English: These items could not be written:
%1</extracomment>
            <translation>Не удалось записать эти элементы:
%1</translation>
        </message>
        <message numerus="yes">
            <source>Extracted %n item(s) into "%1".</source>
            <extracomment>English: Extracted %n item into “%1”. | Extracted %n items into “%1”.</extracomment>
            <translation>
                <numerusform>Извлечён %n элемент в «%1».</numerusform>
                <numerusform>Извлечено %n элемента в «%1».</numerusform>
                <numerusform>Извлечено %n элементов в «%1».</numerusform>
            </translation>
        </message>
        <message>
            <source>Extracted from "%1"</source>
            <extracomment>English: Extracted from “%1”</extracomment>
            <translation>Извлечено из «%1»</translation>
        </message>
        <message>
            <source>Preparing the files…</source>
            <extracomment>English: Preparing the files…</extracomment>
            <translation>Подготовка файлов…</translation>
        </message>
        <message>
            <source>Opening…</source>
            <extracomment>English: Opening…</extracomment>
            <translation>Открытие…</translation>
        </message>
        <message>
            <source>This file is too large to preview.</source>
            <extracomment>English: This file is too large to preview.</extracomment>
            <translation>Этот файл слишком велик для просмотра.</translation>
        </message>
        <message>
            <source>Test</source>
            <extracomment>English: Test</extracomment>
            <translation>Проверить</translation>
        </message>
        <message>
            <source>Check every file of the archive without extracting it</source>
            <extracomment>English: Check every file of the archive without extracting it</extracomment>
            <translation>Проверить каждый файл архива без извлечения</translation>
        </message>
        <message>
            <source>Testing "%1" in the task window.</source>
            <extracomment>English: Testing “%1” in the task window.</extracomment>
            <translation>«%1» проверяется в окне заданий.</translation>
        </message>
        <message numerus="yes">
            <source>%n entries, %1 in all</source>
            <extracomment>English: %n entry, %1 in all | %n entries, %1 in all</extracomment>
            <translation>
                <numerusform>%n элемент, всего %1</numerusform>
                <numerusform>%n элемента, всего %1</numerusform>
                <numerusform>%n элементов, всего %1</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n entries read</source>
            <extracomment>English: %n entry read | %n entries read</extracomment>
            <translation>
                <numerusform>Прочитан %n элемент</numerusform>
                <numerusform>Прочитано %n элемента</numerusform>
                <numerusform>Прочитано %n элементов</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items written</source>
            <extracomment>English: %n item written | %n items written</extracomment>
            <translation>
                <numerusform>Записан %n элемент</numerusform>
                <numerusform>Записано %n элемента</numerusform>
                <numerusform>Записано %n элементов</numerusform>
            </translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>English: Add…</extracomment>
            <translation>Добавить…</translation>
        </message>
        <message>
            <source>Add files and folders to the archive (into the selected folder)</source>
            <extracomment>English: Add files and folders to the archive (into the selected folder)</extracomment>
            <translation>Добавить файлы и папки в архив (в выбранную папку)</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <extracomment>English: New Folder…</extracomment>
            <translation>Новая папка…</translation>
        </message>
        <message>
            <source>Make a new folder in the archive</source>
            <extracomment>English: Make a new folder in the archive</extracomment>
            <translation>Создать новую папку в архиве</translation>
        </message>
        <message>
            <source>Rename…</source>
            <extracomment>English: Rename…</extracomment>
            <translation>Переименовать…</translation>
        </message>
        <message>
            <source>Rename the selected item (F2)</source>
            <extracomment>English: Rename the selected item (F2)</extracomment>
            <translation>Переименовать выбранный элемент (F2)</translation>
        </message>
        <message>
            <source>Delete</source>
            <extracomment>English: Delete</extracomment>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Delete the selected items from the archive (Delete)</source>
            <extracomment>English: Delete the selected items from the archive (Delete)</extracomment>
            <translation>Удалить выбранные элементы из архива (Delete)</translation>
        </message>
        <message>
            <source>Ignore</source>
            <extracomment>English: Ignore</extracomment>
            <translation>Пропустить</translation>
        </message>
        <message>
            <source>Update</source>
            <extracomment>English: Update</extracomment>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>The archive was not changed.</source>
            <extracomment>English: The archive was not changed.</extracomment>
            <translation>Архив не изменён.</translation>
        </message>
        <message>
            <source>No archive is shown.</source>
            <extracomment>English: No archive is shown.</extracomment>
            <translation>Архив не показан.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written, so the archive cannot be changed.</source>
            <extracomment>English: The folder that holds the archive cannot be written, so the archive cannot be changed.</extracomment>
            <translation>В папку, где лежит архив, нельзя записывать, поэтому архив нельзя изменить.</translation>
        </message>
        <message>
            <source>The archive is read-only, so it cannot be changed.</source>
            <extracomment>English: The archive is read-only, so it cannot be changed.</extracomment>
            <translation>Архив доступен только для чтения, поэтому его нельзя изменить.</translation>
        </message>
        <message numerus="yes">
            <source>… and %n more</source>
            <extracomment>English: … and %n more | … and %n more</extracomment>
            <translation>
                <numerusform>… и ещё %n</numerusform>
                <numerusform>… и ещё %n</numerusform>
                <numerusform>… и ещё %n</numerusform>
            </translation>
        </message>
        <message>
            <source>Select files and folders to add to the archive</source>
            <extracomment>English: Select files and folders to add to the archive</extracomment>
            <translation>Выберите файлы и папки для добавления в архив</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>“%1” holds the archive itself and cannot be added to it.</source>
            <extracomment>English: “%1” holds the archive itself and cannot be added to it.</extracomment>
            <translation>«%1» содержит сам архив, и его нельзя добавить в архив.</translation>
        </message>
        <message>
            <source>“%1” cannot be added: an item of that name and another kind is already there.</source>
            <extracomment>English: “%1” cannot be added: an item of that name and another kind is already there.</extracomment>
            <translation>«%1» нельзя добавить: там уже есть элемент с таким именем, но другого вида.</translation>
        </message>
        <message numerus="yes">
            <source>Added %n item(s) to “%1”.</source>
            <extracomment>English: Added %n item to “%1”. | Added %n items to “%1”.</extracomment>
            <translation>
                <numerusform>Добавлен %n элемент в «%1».</numerusform>
                <numerusform>Добавлено %n элемента в «%1».</numerusform>
                <numerusform>Добавлено %n элементов в «%1».</numerusform>
            </translation>
        </message>
        <message>
            <source>These items are already in “%1”; what is added takes their place:
%2</source>
            <extracomment>English: These items are already in “%1”; what is added takes their place:
%2</extracomment>
            <translation>Эти элементы уже есть в «%1»; добавляемое займёт их место:
%2</translation>
        </message>
        <message>
            <source>Replace</source>
            <extracomment>English: Replace</extracomment>
            <translation>Заменить</translation>
        </message>
        <message>
            <source>New Folder</source>
            <extracomment>English: New Folder</extracomment>
            <translation>Новая папка</translation>
        </message>
        <message>
            <source>New Folder %1</source>
            <extracomment>English: New Folder %1</extracomment>
            <translation>Новая папка %1</translation>
        </message>
        <message>
            <source>Name of the new folder:</source>
            <extracomment>English: Name of the new folder:</extracomment>
            <translation>Имя новой папки:</translation>
        </message>
        <message>
            <source>A folder's name cannot be empty, “.” or “..”, or hold “/”.</source>
            <extracomment>English: A folder's name cannot be empty, “.” or “..”, or hold “/”.</extracomment>
            <translation>Имя папки не может быть пустым, «.» или «..» и не может содержать «/».</translation>
        </message>
        <message>
            <source>An item named “%1” is already there.</source>
            <extracomment>English: An item named “%1” is already there.</extracomment>
            <translation>Элемент с именем «%1» уже есть.</translation>
        </message>
        <message>
            <source>Made the folder “%1”.</source>
            <extracomment>English: Made the folder “%1”.</extracomment>
            <translation>Создана папка «%1».</translation>
        </message>
        <message>
            <source>Rename</source>
            <extracomment>English: Rename</extracomment>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>New name of “%1”:</source>
            <extracomment>English: New name of “%1”:</extracomment>
            <translation>Новое имя для «%1»:</translation>
        </message>
        <message>
            <source>A name cannot be empty, “.” or “..”, or hold “/”.</source>
            <extracomment>English: A name cannot be empty, “.” or “..”, or hold “/”.</extracomment>
            <translation>Имя не может быть пустым, «.» или «..» и не может содержать «/».</translation>
        </message>
        <message>
            <source>Renamed “%1” to “%2”.</source>
            <extracomment>English: Renamed “%1” to “%2”.</extracomment>
            <translation>«%1» переименован в «%2».</translation>
        </message>
        <message>
            <source> (folder, with all it holds)</source>
            <extracomment>English:  (folder, with all it holds)</extracomment>
            <translation> (папка со всем содержимым)</translation>
        </message>
        <message>
            <source>Deleting these items would leave the archive empty; to remove everything, delete the archive file.</source>
            <extracomment>English: Deleting these items would leave the archive empty; to remove everything, delete the archive file.</extracomment>
            <translation>После удаления этих элементов архив останется пустым; чтобы удалить всё, удалите файл архива.</translation>
        </message>
        <message>
            <source>Delete “%1” from “%2”? This cannot be undone.</source>
            <extracomment>English: Delete “%1” from “%2”? This cannot be undone.</extracomment>
            <translation>Удалить «%1» из «%2»? Это действие нельзя отменить.</translation>
        </message>
        <message numerus="yes">
            <source>Delete these %n items from “%1”? This cannot be undone.
%2</source>
            <extracomment>English: Delete this item from “%1”? This cannot be undone.
%2 | Delete these %n items from “%1”? This cannot be undone.
%2</extracomment>
            <translation>
                <numerusform>Удалить %n элемент из «%1»? Это действие нельзя отменить.
%2</numerusform>
                <numerusform>Удалить эти %n элемента из «%1»? Это действие нельзя отменить.
%2</numerusform>
                <numerusform>Удалить эти %n элементов из «%1»? Это действие нельзя отменить.
%2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Deleted %n item(s).</source>
            <extracomment>English: Deleted %n item. | Deleted %n items.</extracomment>
            <translation>
                <numerusform>Удалён %n элемент.</numerusform>
                <numerusform>Удалено %n элемента.</numerusform>
                <numerusform>Удалено %n элементов.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive's password is needed to change it:</source>
            <extracomment>English: The archive's password is needed to change it:</extracomment>
            <translation>Чтобы изменить архив, нужен его пароль:</translation>
        </message>
        <message>
            <source>Writing the changed archive…</source>
            <extracomment>English: Writing the changed archive…</extracomment>
            <translation>Запись изменённого архива…</translation>
        </message>
        <message>
            <source>The change was cancelled; “%1” is as it was.</source>
            <extracomment>English: The change was cancelled; “%1” is as it was.</extracomment>
            <translation>Изменение отменено; «%1» остался прежним.</translation>
        </message>
        <message>
            <source>“%1” was not changed: %2</source>
            <extracomment>English: “%1” was not changed: %2</extracomment>
            <translation>«%1» не изменён: %2</translation>
        </message>
        <message>
            <source>“%1” was not changed: “%2” could not be read: %3</source>
            <extracomment>English: “%1” was not changed: “%2” could not be read: %3</extracomment>
            <translation>«%1» не изменён: не удалось прочитать «%2»: %3</translation>
        </message>
        <message>
            <source>“%1” was not changed.</source>
            <extracomment>English: “%1” was not changed.</extracomment>
            <translation>«%1» не изменён.</translation>
        </message>
        <message>
            <source>Checking the changed archive…</source>
            <extracomment>English: Checking the changed archive…</extracomment>
            <translation>Проверка изменённого архива…</translation>
        </message>
        <message>
            <source>Replacing the archive…</source>
            <extracomment>English: Replacing the archive…</extracomment>
            <translation>Замена архива…</translation>
        </message>
        <message>
            <source>“%1” was changed in another program. Update it in “%2”?</source>
            <extracomment>English: “%1” was changed in another program. Update it in “%2”?</extracomment>
            <translation>«%1» изменён в другой программе. Обновить его в «%2»?</translation>
        </message>
        <message>
            <source>Updated “%1” in the archive.</source>
            <extracomment>English: Updated “%1” in the archive.</extracomment>
            <translation>«%1» обновлён в архиве.</translation>
        </message>
        <message>
            <source>Properties</source>
            <extracomment>English: Properties</extracomment>
            <translation>Свойства</translation>
        </message>
        <message>
            <source>Show the archive's format, sizes, comment and checksum</source>
            <extracomment>English: Show the archive's format, sizes, comment and checksum</extracomment>
            <translation>Показать формат, размеры, комментарий и контрольную сумму архива</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveDrop</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <extracomment>English: Only one archive at a time can be opened here.</extracomment>
            <translation>Здесь можно открыть только один архив за раз.</translation>
        </message>
        <message>
            <source>This file is not an archive that Tarnvale can open.</source>
            <extracomment>English: This file is not an archive that Tarnvale can open.</extracomment>
            <translation>Этот файл не является архивом, который может открыть Tarnvale.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveEditor</name>
        <message>
            <source>The archive is no longer there.</source>
            <extracomment>English: The archive is no longer there.</extracomment>
            <translation>Архива больше нет на месте.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written.</source>
            <extracomment>English: The folder that holds the archive cannot be written.</extracomment>
            <translation>В папку, где лежит архив, нельзя записывать.</translation>
        </message>
        <message>
            <source>Archives of this kind cannot be changed by Tarnvale.</source>
            <extracomment>English: Archives of this kind cannot be changed by Tarnvale.</extracomment>
            <translation>Tarnvale не умеет изменять архивы этого типа.</translation>
        </message>
        <message>
            <source>The changed archive does not read back intact: %1</source>
            <extracomment>English: The changed archive does not read back intact: %1</extracomment>
            <translation>Изменённый архив не читается без ошибок: %1</translation>
        </message>
        <message>
            <source>The changed archive does not hold the entries it should.</source>
            <extracomment>English: The changed archive does not hold the entries it should.</extracomment>
            <translation>В изменённом архиве нет тех элементов, которые должны быть.</translation>
        </message>
        <message>
            <source>The archive was changed by another program meanwhile.</source>
            <extracomment>English: The archive was changed by another program meanwhile.</extracomment>
            <translation>Тем временем архив был изменён другой программой.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveError</name>
        <message>
            <source>No error.</source>
            <extracomment>English: No error.</extracomment>
            <translation>Ошибок нет.</translation>
        </message>
        <message>
            <source>An unknown error occurred.</source>
            <extracomment>English: An unknown error occurred.</extracomment>
            <translation>Произошла неизвестная ошибка.</translation>
        </message>
        <message>
            <source>The archive file could not be opened or read.</source>
            <extracomment>English: The archive file could not be opened or read.</extracomment>
            <translation>Не удалось открыть или прочитать файл архива.</translation>
        </message>
        <message>
            <source>The file is not an archive of a supported format.</source>
            <extracomment>English: The file is not an archive of a supported format.</extracomment>
            <translation>Файл не является архивом поддерживаемого формата.</translation>
        </message>
        <message>
            <source>The archive is damaged or incomplete.</source>
            <extracomment>English: The archive is damaged or incomplete.</extracomment>
            <translation>Архив повреждён или неполон.</translation>
        </message>
        <message>
            <source>The archive format is not supported.</source>
            <extracomment>English: The archive format is not supported.</extracomment>
            <translation>Формат архива не поддерживается.</translation>
        </message>
        <message>
            <source>The compression method is not supported.</source>
            <extracomment>English: The compression method is not supported.</extracomment>
            <translation>Метод сжатия не поддерживается.</translation>
        </message>
        <message>
            <source>The file is encrypted and needs a password.</source>
            <extracomment>English: The file is encrypted and needs a password.</extracomment>
            <translation>Файл зашифрован, нужен пароль.</translation>
        </message>
        <message>
            <source>The password is wrong.</source>
            <extracomment>English: The password is wrong.</extracomment>
            <translation>Неверный пароль.</translation>
        </message>
        <message>
            <source>A volume of the archive is missing.</source>
            <extracomment>English: A volume of the archive is missing.</extracomment>
            <translation>Не хватает тома архива.</translation>
        </message>
        <message>
            <source>The file could not be written.</source>
            <extracomment>English: The file could not be written.</extracomment>
            <translation>Не удалось записать файл.</translation>
        </message>
        <message>
            <source>There is not enough free space in the destination folder.</source>
            <extracomment>English: There is not enough free space in the destination folder.</extracomment>
            <translation>В папке назначения недостаточно свободного места.</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <extracomment>English: Permission denied.</extracomment>
            <translation>Доступ запрещён.</translation>
        </message>
        <message>
            <source>Stopped by the user.</source>
            <extracomment>English: Stopped by the user.</extracomment>
            <translation>Остановлено пользователем.</translation>
        </message>
        <message>
            <source>The item's name or link leads outside the destination folder.</source>
            <extracomment>English: The item's name or link leads outside the destination folder.</extracomment>
            <translation>Имя или ссылка элемента ведёт за пределы папки назначения.</translation>
        </message>
        <message>
            <source>Device files, pipes and sockets are not extracted.</source>
            <extracomment>English: Device files, pipes and sockets are not extracted.</extracomment>
            <translation>Файлы устройств, каналы и сокеты не извлекаются.</translation>
        </message>
        <message>
            <source>The file name is too long.</source>
            <extracomment>English: The file name is too long.</extracomment>
            <translation>Имя файла слишком длинное.</translation>
        </message>
        <message>
            <source>There is not enough memory.</source>
            <extracomment>English: There is not enough memory.</extracomment>
            <translation>Недостаточно памяти.</translation>
        </message>
        <message>
            <source>The item is encrypted with a method that Tarnvale cannot decrypt.</source>
            <extracomment>English: The item is encrypted with a method that Tarnvale cannot decrypt.</extracomment>
            <translation>Элемент зашифрован методом, который Tarnvale не умеет расшифровывать.</translation>
        </message>
        <message>
            <source>An item with the same name already exists.</source>
            <extracomment>English: An item with the same name already exists.</extracomment>
            <translation>Элемент с таким именем уже существует.</translation>
        </message>
        <message>
            <source>The file that the link refers to was not extracted.</source>
            <extracomment>English: The file that the link refers to was not extracted.</extracomment>
            <translation>Файл, на который указывает ссылка, не был извлечён.</translation>
        </message>
        <message>
            <source>This archive needs a program that is not installed.</source>
            <extracomment>English: This archive needs a program that is not installed.</extracomment>
            <translation>Для этого архива нужна программа, которая не установлена.</translation>
        </message>
        <message>
            <source>This version of the archive format is not supported.</source>
            <extracomment>English: This version of the archive format is not supported.</extracomment>
            <translation>Эта версия формата архива не поддерживается.</translation>
        </message>
        <message>
            <source>The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</source>
            <extracomment>English: The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</extracomment>
            <translation>Архив распаковывается в гораздо больший объём, чем он может правдоподобно содержать. Возможно, он предназначен для заполнения диска.</translation>
        </message>
        <message>
            <source>this StuffIt X archive cannot be read: the format is not publicly documented</source>
            <extracomment>English: This StuffIt X archive cannot be read: the format is not publicly documented.</extracomment>
            <translation>Этот архив StuffIt X нельзя прочитать: формат не документирован публично.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveManageController</name>
        <message>
            <source>"%1" is missing.</source>
            <extracomment>English: “%1” is missing.</extracomment>
            <translation>«%1» отсутствует.</translation>
        </message>
        <message>
            <source>This archive needs the program "%1" (package %2), which is not installed.</source>
            <extracomment>English: This archive needs the program “%1” (package %2), which is not installed.</extracomment>
            <translation>Для этого архива нужна программа «%1» (пакет %2), которая не установлена.</translation>
        </message>
        <message>
            <source>"%1" could not be found.</source>
            <extracomment>English: “%1” could not be found.</extracomment>
            <translation>«%1» не найден.</translation>
        </message>
        <message>
            <source>DO NOT support unarchive the archive "%1" due to the format error.</source>
            <extracomment>English: “%1” cannot be extracted: it is not an archive, or its format is not supported.</extracomment>
            <translation>«%1» нельзя извлечь: это не архив, или его формат не поддерживается.</translation>
        </message>
        <message>
            <source>ERROR happened while reading the contents of the file "%1": %2</source>
            <extracomment>English: Could not read the contents of “%1”. %2</extracomment>
            <translation>Не удалось прочитать содержимое «%1». %2</translation>
        </message>
        <message>
            <source>The destination folder "%1" does not exist.</source>
            <extracomment>English: The destination folder “%1” does not exist.</extracomment>
            <translation>Папка назначения «%1» не существует.</translation>
        </message>
        <message>
            <source>ERROR happened while extracting the contents of the file "%1": %2</source>
            <extracomment>English: Could not extract “%1”. %2</extracomment>
            <translation>Не удалось извлечь «%1». %2</translation>
        </message>
        <message>
            <source>"%1" needs a password.</source>
            <extracomment>English: “%1” needs a password.</extracomment>
            <translation>Для «%1» нужен пароль.</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from the archive "%2":
%3</source>
            <extracomment>English: Could not extract “%1” from “%2”.
%3</extracomment>
            <translation>Не удалось извлечь «%1» из «%2».
%3</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from archive "%2": %3</source>
            <extracomment>English: Could not extract “%1” from “%2”. %3</extracomment>
            <translation>Не удалось извлечь «%1» из «%2». %3</translation>
        </message>
        <message>
            <source>The file "%1" in the archive "%2" has grown to %3, more than the %4 that the archive could plausibly hold. It may be meant to fill the disk.</source>
            <extracomment>English: “%1” in “%2” has grown to %3, more than the %4 that its archive could plausibly hold. It may be meant to fill the disk. Keep going?</extracomment>
            <translation>«%1» в «%2» вырос до %3 — больше тех %4, которые его архив может правдоподобно содержать. Возможно, он предназначен для заполнения диска. Продолжить?</translation>
        </message>
        <message>
            <source>The extracted items could not be moved to "%1". They were kept in "%2".</source>
            <extracomment>English: The extracted items could not be moved to “%1”. They were kept in “%2”.</extracomment>
            <translation>Не удалось переместить извлечённые элементы в «%1». Они оставлены в «%2».</translation>
        </message>
        <message numerus="yes">
            <source>%n entries are missing: %1.</source>
            <extracomment>English: %n entry is missing: %1. | %n entries are missing: %1.</extracomment>
            <translation>
                <numerusform>Не хватает %n элемента: %1.</numerusform>
                <numerusform>Не хватает %n элементов: %1.</numerusform>
                <numerusform>Не хватает %n элементов: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>and %n more</source>
            <extracomment>English: and %n more | and %n more</extracomment>
            <translation>
                <numerusform>и ещё %n</numerusform>
                <numerusform>и ещё %n</numerusform>
                <numerusform>и ещё %n</numerusform>
            </translation>
        </message>
        <message>
            <source>"%1" could not be read to its end, so what was extracted into "%2" is incomplete.</source>
            <extracomment>English: “%1” could not be read to its end, so what was extracted into “%2” is incomplete.</extracomment>
            <translation>«%1» не удалось прочитать до конца, поэтому извлечённое в «%2» неполно.</translation>
        </message>
        <message>
            <source>The contents are in "%1".</source>
            <extracomment>English: The contents are in “%1”.</extracomment>
            <translation>Содержимое находится в «%1».</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <extracomment>English: %1: %2</extracomment>
            <translation>%1: %2</translation>
        </message>
        <message numerus="yes">
            <source>All %Ln files are intact</source>
            <extracomment>English: The one file is intact | All %Ln files are intact</extracomment>
            <translation>
                <numerusform>%Ln файл цел</numerusform>
                <numerusform>Все %Ln файла целы</numerusform>
                <numerusform>Все %Ln файлов целы</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files are damaged: %1.</source>
            <extracomment>English: %Ln file is damaged: %1. | %Ln files are damaged: %1.</extracomment>
            <translation>
                <numerusform>Повреждён %Ln файл: %1.</numerusform>
                <numerusform>Повреждены %Ln файла: %1.</numerusform>
                <numerusform>Повреждено %Ln файлов: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files could not be checked: %1.</source>
            <extracomment>English: %Ln file could not be checked: %1. | %Ln files could not be checked: %1.</extracomment>
            <translation>
                <numerusform>Не удалось проверить %Ln файл: %1.</numerusform>
                <numerusform>Не удалось проверить %Ln файла: %1.</numerusform>
                <numerusform>Не удалось проверить %Ln файлов: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The other %Ln files are intact.</source>
            <extracomment>English: The other file is intact. | The other %Ln files are intact.</extracomment>
            <translation>
                <numerusform>Остальной %Ln файл цел.</numerusform>
                <numerusform>Остальные %Ln файла целы.</numerusform>
                <numerusform>Остальные %Ln файлов целы.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive could not be tested: %1</source>
            <extracomment>English: The archive could not be tested. %1</extracomment>
            <translation>Не удалось проверить архив. %1</translation>
        </message>
        <message>
            <source>The archive could not be read to its end: %1</source>
            <extracomment>English: The archive could not be read to its end. %1</extracomment>
            <translation>Не удалось прочитать архив до конца. %1</translation>
        </message>
    </context>
    <context>
        <name>ORArchivePropertiesWindow</name>
        <message>
            <source>Properties</source>
            <extracomment>English: Properties</extracomment>
            <translation>Свойства</translation>
        </message>
        <message>
            <source>Archive:</source>
            <extracomment>English: Archive:</extracomment>
            <translation>Архив:</translation>
        </message>
        <message>
            <source>Format:</source>
            <extracomment>English: Format:</extracomment>
            <translation>Формат:</translation>
        </message>
        <message>
            <source>Methods:</source>
            <extracomment>English: Methods:</extracomment>
            <translation>Методы:</translation>
        </message>
        <message>
            <source>Volumes:</source>
            <extracomment>English: Volumes:</extracomment>
            <translation>Тома:</translation>
        </message>
        <message>
            <source>Size on disk:</source>
            <extracomment>English: Size on disk:</extracomment>
            <translation>Размер на диске:</translation>
        </message>
        <message>
            <source>Unpacked size:</source>
            <extracomment>English: Unpacked size:</extracomment>
            <translation>Размер после распаковки:</translation>
        </message>
        <message>
            <source>Contents:</source>
            <extracomment>English: Contents:</extracomment>
            <translation>Содержимое:</translation>
        </message>
        <message>
            <source>Encrypted:</source>
            <extracomment>English: Encrypted:</extracomment>
            <translation>Шифрование:</translation>
        </message>
        <message>
            <source>Created by:</source>
            <extracomment>English: Created by:</extracomment>
            <translation>Создан в:</translation>
        </message>
        <message>
            <source>Comment:</source>
            <extracomment>English: Comment:</extracomment>
            <translation>Комментарий:</translation>
        </message>
        <message>
            <source>SHA-256:</source>
            <extracomment>English: SHA-256:</extracomment>
            <translation>SHA-256:</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Остановить</translation>
        </message>
        <message>
            <source>Properties of "%1"</source>
            <extracomment>English: Properties of “%1”</extracomment>
            <translation>Свойства «%1»</translation>
        </message>
        <message>
            <source>Reading…</source>
            <extracomment>English: Reading…</extracomment>
            <translation>Чтение…</translation>
        </message>
        <message>
            <source>Waiting…</source>
            <extracomment>English: Waiting…</extracomment>
            <translation>Ожидание…</translation>
        </message>
        <message numerus="yes">
            <source>%Ln files</source>
            <extracomment>English: %Ln file | %Ln files</extracomment>
            <translation>
                <numerusform>%Ln файл</numerusform>
                <numerusform>%Ln файла</numerusform>
                <numerusform>%Ln файлов</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln folders</source>
            <extracomment>English: %Ln folder | %Ln folders</extracomment>
            <translation>
                <numerusform>%Ln папка</numerusform>
                <numerusform>%Ln папки</numerusform>
                <numerusform>%Ln папок</numerusform>
            </translation>
        </message>
        <message>
            <source>Unknown</source>
            <extracomment>English: Unknown</extracomment>
            <translation>Неизвестно</translation>
        </message>
        <message>
            <source>(compressed to %1 %)</source>
            <extracomment>English: (compressed to %1 %)</extracomment>
            <translation>(сжато до %1 %)</translation>
        </message>
        <message>
            <source>Yes, the names too</source>
            <extracomment>English: Yes, the names too</extracomment>
            <translation>Да, включая имена</translation>
        </message>
        <message numerus="yes">
            <source>Yes, %Ln files, but not the names</source>
            <extracomment>English: Yes, %Ln file, but not the names | Yes, %Ln files, but not the names</extracomment>
            <translation>
                <numerusform>Да, %Ln файл, но не имена</numerusform>
                <numerusform>Да, %Ln файла, но не имена</numerusform>
                <numerusform>Да, %Ln файлов, но не имена</numerusform>
            </translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Not recorded</source>
            <extracomment>English: Not recorded</extracomment>
            <translation>Не указано</translation>
        </message>
        <message numerus="yes">
            <source>%Ln volumes: %1</source>
            <extracomment>English: %Ln volume: %1 | %Ln volumes: %1</extracomment>
            <translation>
                <numerusform>%Ln том: %1</numerusform>
                <numerusform>%Ln тома: %1</numerusform>
                <numerusform>%Ln томов: %1</numerusform>
            </translation>
        </message>
        <message>
            <source>One file</source>
            <extracomment>English: One file</extracomment>
            <translation>Один файл</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>English: None</extracomment>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Computing…</source>
            <extracomment>English: Computing…</extracomment>
            <translation>Вычисление…</translation>
        </message>
        <message>
            <source>Stopped</source>
            <extracomment>English: Stopped</extracomment>
            <translation>Остановлено</translation>
        </message>
        <message>
            <source>The file could not be read.</source>
            <extracomment>English: The file could not be read.</extracomment>
            <translation>Не удалось прочитать файл.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTaskView</name>
        <message numerus="yes">
            <source>%1 (+%n more)</source>
            <extracomment>English: %1 and %n more volume | %1 and %n more volumes</extracomment>
            <translation>
                <numerusform>%1 и ещё %n том</numerusform>
                <numerusform>%1 и ещё %n тома</numerusform>
                <numerusform>%1 и ещё %n томов</numerusform>
            </translation>
        </message>
        <message>
            <source>Preparing to extract "%1"</source>
            <extracomment>English: Preparing to extract “%1”…</extracomment>
            <translation>Подготовка к извлечению «%1»…</translation>
        </message>
        <message>
            <source>Extracting "%1"</source>
            <extracomment>English: Extracting “%1”</extracomment>
            <translation>Извлечение «%1»</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Остановить</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Keep going</source>
            <extracomment>English: Keep going</extracomment>
            <translation>Всё равно продолжить</translation>
        </message>
        <message>
            <source>Enter a PASSWORD to open the archive "%1".</source>
            <extracomment>English: Enter the password for “%1”</extracomment>
            <translation>Введите пароль для «%1»</translation>
        </message>
        <message>
            <source>Choose the encoding of the file names in the archive "%1":</source>
            <extracomment>English: Choose how the file names in “%1” are encoded:</extracomment>
            <translation>Выберите кодировку имён файлов в «%1»:</translation>
        </message>
        <message>
            <source>Preparing to test "%1"</source>
            <extracomment>English: Preparing to test “%1”…</extracomment>
            <translation>Подготовка к проверке «%1»…</translation>
        </message>
        <message>
            <source>Testing "%1"</source>
            <extracomment>English: Testing “%1”</extracomment>
            <translation>Проверка «%1»</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTreeModel</name>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Размер</translation>
        </message>
        <message>
            <source>Modified</source>
            <extracomment>English: Modified</extracomment>
            <translation>Изменён</translation>
        </message>
    </context>
    <context>
        <name>ORBaseViewCter</name>
        <message>
            <source>Opened "%1".</source>
            <extracomment>English: Opened “%1”.</extracomment>
            <translation>«%1» открыт.</translation>
        </message>
        <message>
            <source>No application is set up to open "%1".</source>
            <extracomment>English: No application is set up to open “%1”.</extracomment>
            <translation>Нет приложения для открытия «%1».</translation>
        </message>
        <message>
            <source>No application is set up to open "%1" (%2).</source>
            <extracomment>English: No application is set up to open “%1” (%2).</extracomment>
            <translation>Нет приложения для открытия «%1» (%2).</translation>
        </message>
    </context>
    <context>
        <name>ORCompressionJob</name>
        <message>
            <source>There is nothing to compress.</source>
            <extracomment>English: There is nothing to compress.</extracomment>
            <translation>Нечего сжимать.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be written.</source>
            <extracomment>English: Archives of the kind “%1” cannot be written.</extracomment>
            <translation>Архивы типа «%1» создавать нельзя.</translation>
        </message>
        <message>
            <source>There is nothing to compress: every item is among the names left out.</source>
            <extracomment>English: There is nothing to compress: every item is among the names left out.</extracomment>
            <translation>Нечего сжимать: все элементы попадают под исключаемые имена.</translation>
        </message>
        <message>
            <source>Volumes must hold at least 64 KB.</source>
            <extracomment>English: Volumes must hold at least 64 KB.</extracomment>
            <translation>Тома должны быть не меньше 64 КБ.</translation>
        </message>
        <message>
            <source>The archive “%1” could not be written: %2</source>
            <extracomment>English: The archive “%1” could not be written: %2</extracomment>
            <translation>Не удалось записать архив «%1»: %2</translation>
        </message>
        <message>
            <source>“%1” could not be compressed: %2</source>
            <extracomment>English: “%1” could not be compressed: %2</extracomment>
            <translation>Не удалось сжать «%1»: %2</translation>
        </message>
    </context>
    <context>
        <name>ORDBusService</name>
        <message>
            <source>“%1” is not an absolute path.</source>
            <extracomment>English: “%1” is not an absolute path.</extracomment>
            <translation>«%1» — не абсолютный путь.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot list archives yet.</source>
            <extracomment>English: This version of Tarnvale cannot list archives yet.</extracomment>
            <translation>Эта версия Tarnvale пока не умеет показывать содержимое архивов.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot compress files yet.</source>
            <extracomment>English: This version of Tarnvale cannot compress files yet.</extracomment>
            <translation>Эта версия Tarnvale пока не умеет сжимать файлы.</translation>
        </message>
    </context>
    <context>
        <name>OREncodePopButton</name>
        <message>
            <source>AUTO Dectect</source>
            <extracomment>English: Detect automatically</extracomment>
            <translation>Определить автоматически</translation>
        </message>
        <message>
            <source>Default encoding</source>
            <extracomment>English: Default encoding</extracomment>
            <translation>Кодировка по умолчанию</translation>
        </message>
    </context>
    <context>
        <name>OREncodeView</name>
        <message>
            <source>Choose the encoding of the file names in this archive:</source>
            <extracomment>English: Choose how the file names in this archive are encoded:</extracomment>
            <translation>Выберите кодировку имён файлов в этом архиве:</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Остановить</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Продолжить</translation>
        </message>
    </context>
    <context>
        <name>ORExtractionProgress</name>
        <message numerus="yes">
            <source>%n second(s) left</source>
            <extracomment>English: %n second left | %n seconds left</extracomment>
            <translation>
                <numerusform>Осталась %n секунда</numerusform>
                <numerusform>Осталось %n секунды</numerusform>
                <numerusform>Осталось %n секунд</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) left</source>
            <extracomment>English: %n minute left | %n minutes left</extracomment>
            <translation>
                <numerusform>Осталась %n минута</numerusform>
                <numerusform>Осталось %n минуты</numerusform>
                <numerusform>Осталось %n минут</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 h %2 min left</source>
            <extracomment>English: %1 h %2 min left</extracomment>
            <translation>Осталось %1 ч %2 мин</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <extracomment>English: %1 of %2</extracomment>
            <translation>%1 из %2</translation>
        </message>
        <message>
            <source>%1 (%2%)</source>
            <extracomment>English: %1 (%2%)</extracomment>
            <translation>%1 (%2%)</translation>
        </message>
        <message>
            <source>%1%</source>
            <extracomment>English: %1%</extracomment>
            <translation>%1%</translation>
        </message>
        <message>
            <source>%1/s</source>
            <extracomment>English: %1/s</extracomment>
            <translation>%1/с</translation>
        </message>
        <message>
            <source>, </source>
            <extracomment>English: , </extracomment>
            <translation>, </translation>
        </message>
    </context>
    <context>
        <name>ORFastZipWriter</name>
        <message>
            <source>The file changed while it was being read.</source>
            <extracomment>English: The file changed while it was being read.</extracomment>
            <translation>Файл изменился во время чтения.</translation>
        </message>
    </context>
    <context>
        <name>ORFormatTable</name>
        <message>
            <source>Tarnvale cannot change archives of this kind.</source>
            <extracomment>English: Tarnvale cannot change archives of this kind.</extracomment>
            <translation>Tarnvale не умеет изменять архивы этого типа.</translation>
        </message>
        <message>
            <source>Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</source>
            <extracomment>English: Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</extracomment>
            <translation>Tarnvale читает архивы %1, но не умеет их изменять: изменять можно только архивы zip, 7z и tar (в том числе сжатые gzip, bzip2, xz или zstd).</translation>
        </message>
    </context>
    <context>
        <name>ORLibarchiveWriter</name>
        <message>
            <source>The file changed while it was being read.</source>
            <extracomment>English: The file changed while it was being read.</extracomment>
            <translation>Файл изменился во время чтения.</translation>
        </message>
        <message>
            <source>It is a hard link to “%1”, which would be gone.</source>
            <extracomment>English: It is a hard link to “%1”, which would be gone.</extracomment>
            <translation>Это жёсткая ссылка на «%1», который исчез бы.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be changed.</source>
            <extracomment>English: Archives of the kind “%1” cannot be changed.</extracomment>
            <translation>Архивы типа «%1» изменять нельзя.</translation>
        </message>
    </context>
    <context>
        <name>ORMainMenu</name>
        <message>
            <source>&amp;Open Archive…</source>
            <extracomment>English: &amp;Open Archive…</extracomment>
            <translation>&amp;Открыть архив…</translation>
        </message>
        <message>
            <source>Extract &amp;Here…</source>
            <extracomment>English: Extract &amp;Here…</extracomment>
            <translation>Извлечь &amp;сюда…</translation>
        </message>
        <message>
            <source>Ctrl+E</source>
            <extracomment>English: Ctrl+E</extracomment>
            <translation>Ctrl+E</translation>
        </message>
        <message>
            <source>Extract to &amp;Desktop…</source>
            <extracomment>English: Extract to &amp;Desktop…</extracomment>
            <translation>Извлечь на &amp;рабочий стол…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+D</source>
            <extracomment>English: Ctrl+Shift+D</extracomment>
            <translation>Ctrl+Shift+D</translation>
        </message>
        <message>
            <source>Extract &amp;to…</source>
            <extracomment>English: Extract &amp;to…</extracomment>
            <translation>Извлечь &amp;в…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+E</source>
            <extracomment>English: Ctrl+Shift+E</extracomment>
            <translation>Ctrl+Shift+E</translation>
        </message>
        <message>
            <source>&amp;Compress…</source>
            <extracomment>English: &amp;Compress…</extracomment>
            <translation>С&amp;жать…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+C</source>
            <extracomment>English: Ctrl+Shift+C</extracomment>
            <translation>Ctrl+Shift+C</translation>
        </message>
        <message>
            <source>Open &amp;Winmail…</source>
            <extracomment>English: Open &amp;Winmail…</extracomment>
            <translation>Открыть &amp;winmail…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+O</source>
            <extracomment>English: Ctrl+Shift+O</extracomment>
            <translation>Ctrl+Shift+O</translation>
        </message>
        <message>
            <source>&amp;Preferences…</source>
            <extracomment>English: &amp;Preferences…</extracomment>
            <translation>&amp;Параметры…</translation>
        </message>
        <message>
            <source>Ctrl+,</source>
            <extracomment>English: Ctrl+,</extracomment>
            <translation>Ctrl+,</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <extracomment>English: &amp;Quit</extracomment>
            <translation>В&amp;ыход</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <extracomment>English: Select &amp;All</extracomment>
            <translation>Выделить &amp;всё</translation>
        </message>
        <message>
            <source>&amp;Extract</source>
            <extracomment>English: &amp;Extract</extracomment>
            <translation>&amp;Извлечение</translation>
        </message>
        <message>
            <source>&amp;Compress</source>
            <extracomment>English: &amp;Compress</extracomment>
            <translation>С&amp;жатие</translation>
        </message>
        <message>
            <source>&amp;Winmail</source>
            <extracomment>English: &amp;Winmail</extracomment>
            <translation>&amp;Winmail</translation>
        </message>
        <message>
            <source>&amp;Task Window</source>
            <extracomment>English: &amp;Task Window</extracomment>
            <translation>Окно &amp;заданий</translation>
        </message>
        <message>
            <source>Ctrl+T</source>
            <extracomment>English: Ctrl+T</extracomment>
            <translation>Ctrl+T</translation>
        </message>
        <message>
            <source>&amp;Main Window</source>
            <extracomment>English: &amp;Main Window</extracomment>
            <translation>&amp;Главное окно</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <extracomment>English: Ctrl+0</extracomment>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>&amp;How to Use</source>
            <extracomment>English: &amp;How to Use</extracomment>
            <translation>&amp;Как пользоваться</translation>
        </message>
        <message>
            <source>&amp;About Tarnvale</source>
            <extracomment>English: &amp;About Tarnvale</extracomment>
            <translation>О &amp;программе Tarnvale</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <extracomment>English: &amp;File</extracomment>
            <translation>&amp;Файл</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <extracomment>English: &amp;Edit</extracomment>
            <translation>&amp;Правка</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <extracomment>English: &amp;View</extracomment>
            <translation>&amp;Вид</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <extracomment>English: &amp;Window</extracomment>
            <translation>&amp;Окно</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <extracomment>English: &amp;Help</extracomment>
            <translation>&amp;Справка</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <extracomment>English: Select an archive to browse</extracomment>
            <translation>Выберите архив для просмотра</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <extracomment>English: Select files and folders to compress</extracomment>
            <translation>Выберите файлы и папки для сжатия</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Select a winmail.dat file or a mail</source>
            <extracomment>English: Select a winmail.dat file or a mail</extracomment>
            <translation>Выберите файл winmail.dat или письмо</translation>
        </message>
        <message>
            <source>How to Use Tarnvale</source>
            <extracomment>English: How to Use Tarnvale</extracomment>
            <translation>Как пользоваться Tarnvale</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</source>
            <extracomment>English: &lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</extracomment>
            <translation>&lt;h3&gt;Извлечение&lt;/h3&gt;&lt;p&gt;Перетащите архивы на панель «Извлечение», чтобы увидеть их содержимое, или выберите «Извлечь сюда», «Извлечь на рабочий стол» или «Извлечь в…» в меню «Файл». Куда архивы извлекаются без вопросов, задаётся в параметрах.&lt;/p&gt;&lt;h3&gt;Сжатие&lt;/h3&gt;&lt;p&gt;Перетащите файлы и папки на панель «Сжатие», выберите тип архива и, если хотите, пароль, затем нажмите «Сжать».&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Перетащите файл winmail.dat или письмо на панель «Winmail», чтобы прочитать сообщение и сохранить вложенные в него файлы.&lt;/p&gt;&lt;p&gt;Окно заданий показывает каждое идущее извлечение.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Qt %1</source>
            <extracomment>English: Qt %1</extracomment>
            <translation>Qt %1</translation>
        </message>
        <message>
            <source>7-Zip: not installed</source>
            <extracomment>English: 7-Zip: not installed</extracomment>
            <translation>7-Zip: не установлен</translation>
        </message>
        <message>
            <source>About Tarnvale</source>
            <extracomment>English: About Tarnvale</extracomment>
            <translation>О программе Tarnvale</translation>
        </message>
        <message>
            <source>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</source>
            <extracomment>English: &lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</extracomment>
            <translation>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Извлекает, просматривает и создаёт архивы, открывает файлы winmail.dat.</translation>
        </message>
        <message>
            <source>Te&amp;st Archive…</source>
            <extracomment>English: Te&amp;st Archive…</extracomment>
            <translation>&amp;Проверить архив…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+T</source>
            <extracomment>English: Ctrl+Shift+T</extracomment>
            <translation>Ctrl+Shift+T</translation>
        </message>
    </context>
    <context>
        <name>ORMainWinController</name>
        <message>
            <source>Functions</source>
            <extracomment>English: Functions</extracomment>
            <translation>Функции</translation>
        </message>
    </context>
    <context>
        <name>ORNotifier</name>
        <message>
            <source>Open folder</source>
            <extracomment>English: Open folder</extracomment>
            <translation>Открыть папку</translation>
        </message>
        <message>
            <source>Tarnvale</source>
            <extracomment>English: Tarnvale</extracomment>
            <translation>Tarnvale</translation>
        </message>
    </context>
    <context>
        <name>ORPackFilesModel</name>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Размер</translation>
        </message>
    </context>
    <context>
        <name>ORPackViewController</name>
        <message>
            <source>Drop files and folders here to compress them</source>
            <extracomment>English: Drop files and folders here to compress them</extracomment>
            <translation>Перетащите сюда файлы и папки, чтобы сжать их</translation>
        </message>
        <message>
            <source>Add Files or Folders…</source>
            <extracomment>English: Add Files or Folders…</extracomment>
            <translation>Добавить файлы или папки…</translation>
        </message>
        <message>
            <source>Kind:</source>
            <extracomment>English: Kind:</extracomment>
            <translation>Тип:</translation>
        </message>
        <message>
            <source>Archive name:</source>
            <extracomment>English: Archive name:</extracomment>
            <translation>Имя архива:</translation>
        </message>
        <message>
            <source>Each folder gets its own archive, and the files one together.</source>
            <extracomment>English: Each folder gets its own archive, and the files one together.</extracomment>
            <translation>Каждая папка получает свой архив, а файлы — один общий.</translation>
        </message>
        <message>
            <source>Password:</source>
            <extracomment>English: Password:</extracomment>
            <translation>Пароль:</translation>
        </message>
        <message>
            <source>No password</source>
            <extracomment>English: No password</extracomment>
            <translation>Без пароля</translation>
        </message>
        <message>
            <source>Show password</source>
            <extracomment>English: Show password</extracomment>
            <translation>Показать пароль</translation>
        </message>
        <message>
            <source>Confirm:</source>
            <extracomment>English: Confirm:</extracomment>
            <translation>Повтор:</translation>
        </message>
        <message>
            <source>Show in folder</source>
            <extracomment>English: Show in folder</extracomment>
            <translation>Показать в папке</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>English: Add…</extracomment>
            <translation>Добавить…</translation>
        </message>
        <message>
            <source>Add files and folders to the list</source>
            <extracomment>English: Add files and folders to the list</extracomment>
            <translation>Добавить файлы и папки в список</translation>
        </message>
        <message>
            <source>Clear list</source>
            <extracomment>English: Clear list</extracomment>
            <translation>Очистить список</translation>
        </message>
        <message>
            <source>Compress…</source>
            <extracomment>English: Compress…</extracomment>
            <translation>Сжать…</translation>
        </message>
        <message>
            <source>The passwords do not match.</source>
            <extracomment>English: The passwords do not match.</extracomment>
            <translation>Пароли не совпадают.</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>Очистить список? Очищается только список: ни один файл не удаляется с диска.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <extracomment>English: Select files and folders to compress</extracomment>
            <translation>Выберите файлы и папки для сжатия</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Выберите место назначения</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>English: Compress</extracomment>
            <translation>Сжать</translation>
        </message>
        <message>
            <source>Please drag files and folers here!</source>
            <extracomment>English: There is nothing to compress yet: drop files and folders here, or add them with Add…</extracomment>
            <translation>Пока нечего сжимать: перетащите сюда файлы и папки или добавьте их кнопкой «Добавить…»</translation>
        </message>
        <message>
            <source>Compressing…</source>
            <extracomment>English: Compressing…</extracomment>
            <translation>Сжатие…</translation>
        </message>
        <message>
            <source>Compressed into “%1”.</source>
            <extracomment>English: Compressed into “%1”.</extracomment>
            <translation>Сжато в «%1».</translation>
        </message>
        <message>
            <source>Compressed into %1.</source>
            <extracomment>English: Compressed into %1.</extracomment>
            <translation>Сжато в %1.</translation>
        </message>
        <message>
            <source>Compression finished</source>
            <extracomment>English: Compression finished</extracomment>
            <translation>Сжатие завершено</translation>
        </message>
        <message>
            <source>Compression:</source>
            <extracomment>English: Compression:</extracomment>
            <translation>Сжатие:</translation>
        </message>
        <message>
            <source>Store keeps the files as they are; Best makes the smallest archive and takes longest</source>
            <extracomment>English: Store keeps the files as they are; Best makes the smallest archive and takes longest</extracomment>
            <translation>«Без сжатия» сохраняет файлы как есть; «Максимальное» даёт самый маленький архив и работает дольше всего</translation>
        </message>
        <message>
            <source>Solid archive</source>
            <extracomment>English: Solid archive</extracomment>
            <translation>Непрерывный архив</translation>
        </message>
        <message>
            <source>Compresses the files as one block: a smaller archive, but taking out a single file takes longer</source>
            <extracomment>English: Compresses the files as one block: a smaller archive, but taking out a single file takes longer</extracomment>
            <translation>Сжимает файлы одним блоком: архив меньше, но извлечение одного файла занимает больше времени</translation>
        </message>
        <message>
            <source>Split into volumes of</source>
            <extracomment>English: Split into volumes of</extracomment>
            <translation>Разбить на тома по</translation>
        </message>
        <message>
            <source> MB</source>
            <extracomment>English:  MB</extracomment>
            <translation> МБ</translation>
        </message>
        <message>
            <source>Tarnvale and 7-Zip open the set from any volume.</source>
            <extracomment>English: Tarnvale and 7-Zip open the set from any volume.</extracomment>
            <translation>Tarnvale и 7-Zip открывают набор с любого тома.</translation>
        </message>
        <message>
            <source>Leave out files named</source>
            <extracomment>English: Leave out files named</extracomment>
            <translation>Не включать файлы с именами</translation>
        </message>
        <message>
            <source>Names separated by commas, left out at any depth; * stands for any characters and ? for one</source>
            <extracomment>English: Names separated by commas, left out at any depth; * stands for any characters and ? for one</extracomment>
            <translation>Имена через запятую, исключаются на любой глубине; * означает любые символы, ? — один символ</translation>
        </message>
        <message>
            <source>Encrypt file names</source>
            <extracomment>English: Encrypt file names</extracomment>
            <translation>Шифровать имена файлов</translation>
        </message>
        <message>
            <source>Without the password, not even the names of the files can be read</source>
            <extracomment>English: Without the password, not even the names of the files can be read</extracomment>
            <translation>Без пароля нельзя прочитать даже имена файлов</translation>
        </message>
        <message>
            <source>Store</source>
            <extracomment>English: Store</extracomment>
            <translation>Без сжатия</translation>
        </message>
        <message>
            <source>Fast</source>
            <extracomment>English: Fast</extracomment>
            <translation>Быстрое</translation>
        </message>
        <message>
            <source>Normal</source>
            <extracomment>English: Normal</extracomment>
            <translation>Обычное</translation>
        </message>
        <message>
            <source>Best</source>
            <extracomment>English: Best</extracomment>
            <translation>Максимальное</translation>
        </message>
        <message numerus="yes">
            <source>Compressed into %n files, “%1” to “%2”.</source>
            <extracomment>English: Compressed into %n file, “%1” to “%2”. | Compressed into %n files, “%1” to “%2”.</extracomment>
            <translation>
                <numerusform>Сжато в %n файл, от «%1» до «%2».</numerusform>
                <numerusform>Сжато в %n файла, от «%1» до «%2».</numerusform>
                <numerusform>Сжато в %n файлов, от «%1» до «%2».</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORPasswordView</name>
        <message>
            <source>Wrong password, try again</source>
            <extracomment>English: Wrong password, try again.</extracomment>
            <translation>Неверный пароль, попробуйте ещё раз.</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Остановить</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Продолжить</translation>
        </message>
        <message>
            <source>Apply to all archives</source>
            <extracomment>English: Use it for every archive of this batch</extracomment>
            <translation>Использовать для всех архивов этого пакета заданий</translation>
        </message>
        <message>
            <source>Password encoding:</source>
            <extracomment>English: Password encoding:</extracomment>
            <translation>Кодировка пароля:</translation>
        </message>
    </context>
    <context>
        <name>ORPrefsWindow</name>
        <message>
            <source>Preferences</source>
            <extracomment>English: Preferences</extracomment>
            <translation>Параметры</translation>
        </message>
        <message>
            <source>Where opened archives are extracted</source>
            <extracomment>English: Where opened archives are extracted</extracomment>
            <translation>Куда извлекаются открытые архивы</translation>
        </message>
        <message>
            <source>Next to the archive</source>
            <extracomment>English: Next to the archive</extracomment>
            <translation>Рядом с архивом</translation>
        </message>
        <message>
            <source>Into this folder:</source>
            <extracomment>English: Into this folder:</extracomment>
            <translation>В эту папку:</translation>
        </message>
        <message>
            <source>Choose…</source>
            <extracomment>English: Choose…</extracomment>
            <translation>Выбрать…</translation>
        </message>
        <message>
            <source>Ask each time</source>
            <extracomment>English: Ask each time</extracomment>
            <translation>Спрашивать каждый раз</translation>
        </message>
        <message>
            <source>Extracted items</source>
            <extracomment>English: Extracted items</extracomment>
            <translation>Извлечённые элементы</translation>
        </message>
        <message>
            <source>Create a folder:</source>
            <extracomment>English: Create a folder:</extracomment>
            <translation>Создавать папку:</translation>
        </message>
        <message>
            <source>Give a created folder the archive's modification date</source>
            <extracomment>English: Give a created folder the archive's modification date</extracomment>
            <translation>Присваивать созданной папке дату изменения архива</translation>
        </message>
        <message>
            <source>Change the date of a single item extracted without a folder</source>
            <extracomment>English: Change the date of a single item extracted without a folder</extracomment>
            <translation>Менять дату единственного элемента, извлечённого без папки</translation>
        </message>
        <message>
            <source>Move the archive to the Trash after an extraction without errors</source>
            <extracomment>English: Move the archive to the Trash after an extraction without errors</extracomment>
            <translation>Перемещать архив в корзину после извлечения без ошибок</translation>
        </message>
        <message>
            <source>Show the extracted items in the file manager</source>
            <extracomment>English: Show the extracted items in the file manager</extracomment>
            <translation>Показывать извлечённые элементы в файловом менеджере</translation>
        </message>
        <message>
            <source>File names in archives</source>
            <extracomment>English: File names in archives</extracomment>
            <translation>Имена файлов в архивах</translation>
        </message>
        <message>
            <source>Encoding:</source>
            <extracomment>English: Encoding:</extracomment>
            <translation>Кодировка:</translation>
        </message>
        <message>
            <source>Use a detected encoding without asking from:</source>
            <extracomment>English: Use a detected encoding without asking from:</extracomment>
            <translation>Использовать определённую кодировку без вопроса, начиная с:</translation>
        </message>
        <message>
            <source>% confidence</source>
            <extracomment>English: % confidence</extracomment>
            <translation>% уверенности</translation>
        </message>
        <message>
            <source>Main window</source>
            <extracomment>English: Main window</extracomment>
            <translation>Главное окно</translation>
        </message>
        <message>
            <source>List an opened archive's contents instead of extracting it</source>
            <extracomment>English: List an opened archive’s contents instead of extracting it</extracomment>
            <translation>Показывать содержимое открытого архива вместо извлечения</translation>
        </message>
        <message>
            <source>Show the functions in a sidebar instead of tabs</source>
            <extracomment>English: Show the functions in a sidebar instead of tabs</extracomment>
            <translation>Показывать функции на боковой панели вместо вкладок</translation>
        </message>
        <message>
            <source>Only when the archive holds more than one item</source>
            <extracomment>English: Only when the archive holds more than one item</extracomment>
            <translation>Только если в архиве больше одного элемента</translation>
        </message>
        <message>
            <source>Always</source>
            <extracomment>English: Always</extracomment>
            <translation>Всегда</translation>
        </message>
        <message>
            <source>Never</source>
            <extracomment>English: Never</extracomment>
            <translation>Никогда</translation>
        </message>
        <message>
            <source>Close</source>
            <extracomment>English: Close</extracomment>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Select the folder to extract archives into</source>
            <extracomment>English: Select the folder to extract archives into</extracomment>
            <translation>Выберите папку для извлечения архивов</translation>
        </message>
        <message>
            <source>Choose</source>
            <extracomment>English: Choose</extracomment>
            <translation>Выбрать</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewLoader</name>
        <message>
            <source>This file is too large to preview.</source>
            <extracomment>English: This file is too large to preview.</extracomment>
            <translation>Этот файл слишком велик для просмотра.</translation>
        </message>
        <message>
            <source>This image cannot be read.</source>
            <extracomment>English: This image cannot be read.</extracomment>
            <translation>Это изображение не удаётся прочитать.</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewWindow</name>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Просмотр</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Open with the default application</source>
            <extracomment>English: Open with the default application</extracomment>
            <translation>Открыть в приложении по умолчанию</translation>
        </message>
        <message>
            <source>Only the first megabyte is shown.</source>
            <extracomment>English: Only the first megabyte is shown.</extracomment>
            <translation>Показан только первый мегабайт.</translation>
        </message>
        <message>
            <source>This PDF document cannot be read.</source>
            <extracomment>English: This PDF document cannot be read.</extracomment>
            <translation>Этот документ PDF не удаётся прочитать.</translation>
        </message>
    </context>
    <context>
        <name>ORProgressOverlay</name>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>ORReadErrorView</name>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>ОК</translation>
        </message>
    </context>
    <context>
        <name>ORTaskWindow</name>
        <message>
            <source>Tasks</source>
            <extracomment>English: Tasks</extracomment>
            <translation>Задания</translation>
        </message>
        <message>
            <source>No jobs</source>
            <extracomment>English: No jobs</extracomment>
            <translation>Нет заданий</translation>
        </message>
        <message numerus="yes">
            <source>Stop all jobs? %n job(s) have not finished yet.</source>
            <extracomment>English: Stop the job that has not finished yet? | Stop all %n jobs that have not finished yet?</extracomment>
            <translation>
                <numerusform>Остановить %n незавершённое задание?</numerusform>
                <numerusform>Остановить все %n незавершённых задания?</numerusform>
                <numerusform>Остановить все %n незавершённых заданий?</numerusform>
            </translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Нет</translation>
        </message>
    </context>
    <context>
        <name>ORTransferText</name>
        <message>
            <source>%1 of %2</source>
            <extracomment>English: %1 of %2</extracomment>
            <translation>%1 из %2</translation>
        </message>
        <message>
            <source>%1/s</source>
            <extracomment>English: %1/s</extracomment>
            <translation>%1/с</translation>
        </message>
        <message numerus="yes">
            <source>About %n second(s) left</source>
            <extracomment>English: About %n second left | About %n seconds left</extracomment>
            <translation>
                <numerusform>Осталось около %n секунды</numerusform>
                <numerusform>Осталось около %n секунд</numerusform>
                <numerusform>Осталось около %n секунд</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n minute(s) left</source>
            <extracomment>English: About %n minute left | About %n minutes left</extracomment>
            <translation>
                <numerusform>Осталось около %n минуты</numerusform>
                <numerusform>Осталось около %n минут</numerusform>
                <numerusform>Осталось около %n минут</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n hour(s) left</source>
            <extracomment>English: About %n hour left | About %n hours left</extracomment>
            <translation>
                <numerusform>Осталось около %n часа</numerusform>
                <numerusform>Осталось около %n часов</numerusform>
                <numerusform>Осталось около %n часов</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORUnarchiveErrorView</name>
        <message>
            <source>Ignore all errors</source>
            <extracomment>English: Skip later errors</extracomment>
            <translation>Пропускать следующие ошибки</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Остановить</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Продолжить</translation>
        </message>
    </context>
    <context>
        <name>ORWinmailTreeModel</name>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Просмотр</translation>
        </message>
        <message>
            <source>"%1" failed its checksum: it may be damaged.</source>
            <extracomment>English: “%1” failed its checksum: it may be damaged.</extracomment>
            <translation>«%1» не прошёл проверку контрольной суммы: возможно, он повреждён.</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Размер</translation>
        </message>
    </context>
    <context>
        <name>ORWinmailViewController</name>
        <message>
            <source>Drop a winmail.dat file or a mail (.eml) here</source>
            <extracomment>English: Drop a winmail.dat file or a mail (.eml) here</extracomment>
            <translation>Перетащите сюда файл winmail.dat или письмо (.eml)</translation>
        </message>
        <message>
            <source>Its attachments and its text are listed here, to preview or to save.</source>
            <extracomment>English: Its attachments and its text are listed here, to preview or to save.</extracomment>
            <translation>Здесь перечислены его вложения и текст — для просмотра или сохранения.</translation>
        </message>
        <message>
            <source>Message</source>
            <extracomment>English: Message</extracomment>
            <translation>Сообщение</translation>
        </message>
        <message>
            <source>The message has no text.</source>
            <extracomment>English: The message has no text.</extracomment>
            <translation>В сообщении нет текста.</translation>
        </message>
        <message>
            <source>Message Text</source>
            <extracomment>English: Message Text</extracomment>
            <translation>Текст сообщения</translation>
        </message>
        <message>
            <source>Show or hide the text of the message</source>
            <extracomment>English: Show or hide the text of the message</extracomment>
            <translation>Показать или скрыть текст сообщения</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Просмотр</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <extracomment>English: Preview the selected file (Space)</extracomment>
            <translation>Просмотр выбранного файла (Пробел)</translation>
        </message>
        <message>
            <source>Save…</source>
            <extracomment>English: Save…</extracomment>
            <translation>Сохранить…</translation>
        </message>
        <message>
            <source>Save the selected files, or the whole message when none is selected</source>
            <extracomment>English: Save the selected files, or the whole message when none is selected</extracomment>
            <translation>Сохранить выбранные файлы или всё сообщение, если ничего не выбрано</translation>
        </message>
        <message>
            <source>Save All…</source>
            <extracomment>English: Save All…</extracomment>
            <translation>Сохранить все…</translation>
        </message>
        <message>
            <source>Save every listed file into a folder</source>
            <extracomment>English: Save every listed file into a folder</extracomment>
            <translation>Сохранить все перечисленные файлы в папку</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>English: Clear</extracomment>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>No private folder can be made for the files of "%1".</source>
            <extracomment>English: No private folder can be made for the files of “%1”.</extracomment>
            <translation>Не удаётся создать личную папку для файлов «%1».</translation>
        </message>
        <message>
            <source>Decoding %1…</source>
            <extracomment>English: Decoding %1…</extracomment>
            <translation>Декодирование %1…</translation>
        </message>
        <message>
            <source>(no subject)</source>
            <extracomment>English: (no subject)</extracomment>
            <translation>(без темы)</translation>
        </message>
        <message>
            <source>From: %1 &lt;%2&gt;</source>
            <extracomment>English: From: %1 &lt;%2&gt;</extracomment>
            <translation>От: %1 &lt;%2&gt;</translation>
        </message>
        <message>
            <source>From: %1</source>
            <extracomment>English: From: %1</extracomment>
            <translation>От: %1</translation>
        </message>
        <message>
            <source>The mail "%1" holds no winmail.dat attachment.</source>
            <extracomment>English: The mail “%1” holds no winmail.dat attachment.</extracomment>
            <translation>В письме «%1» нет вложения winmail.dat.</translation>
        </message>
        <message>
            <source>DO NOT support the format of "%1" or FILE CORRUPTION!</source>
            <extracomment>English: “%1” is not in a supported format, or it is damaged.</extracomment>
            <translation>«%1» имеет неподдерживаемый формат или повреждён.</translation>
        </message>
        <message>
            <source>Parts of "%1" failed their checksum; the listed files are not among them, but the message's details may be wrong.</source>
            <extracomment>English: Parts of “%1” failed their checksum; the listed files are not among them, but the message's details may be wrong.</extracomment>
            <translation>Части «%1» не прошли проверку контрольной суммы; перечисленные файлы к ним не относятся, но сведения о сообщении могут быть неверны.</translation>
        </message>
        <message numerus="yes">
            <source>"%1" is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</source>
            <extracomment>English: “%1” is damaged: the file %2 failed its checksum and may be incomplete. It is marked in the list. | “%1” is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</extracomment>
            <translation>
                <numerusform>«%1» повреждён: %n из его файлов не прошёл проверку контрольной суммы и может быть неполным: %2. Он отмечен в списке.</numerusform>
                <numerusform>«%1» повреждён: %n из его файлов не прошли проверку контрольной суммы и могут быть неполными: %2. Они отмечены в списке.</numerusform>
                <numerusform>«%1» повреждён: %n из его файлов не прошли проверку контрольной суммы и могут быть неполными: %2. Они отмечены в списке.</numerusform>
            </translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>Очистить список? Очищается только список: ни один файл не удаляется с диска.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Да</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Нет</translation>
        </message>
        <message>
            <source>Winmail</source>
            <extracomment>English: Winmail</extracomment>
            <translation>Winmail</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Выберите место назначения</translation>
        </message>
        <message>
            <source>Save</source>
            <extracomment>English: Save</extracomment>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Saving…</source>
            <extracomment>English: Saving…</extracomment>
            <translation>Сохранение…</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be saved.</source>
            <extracomment>English: %n item could not be saved. | %n items could not be saved.</extracomment>
            <translation>
                <numerusform>Не удалось сохранить %n элемент.</numerusform>
                <numerusform>Не удалось сохранить %n элемента.</numerusform>
                <numerusform>Не удалось сохранить %n элементов.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items could not be saved:
%1</source>
            <extracomment>English: These items could not be saved:
%1</extracomment>
            <translation>Не удалось сохранить эти элементы:
%1</translation>
        </message>
        <message>
            <source>Saved as "%1".</source>
            <extracomment>English: Saved as “%1”.</extracomment>
            <translation>Сохранено как «%1».</translation>
        </message>
        <message numerus="yes">
            <source>Saved %n item(s) into "%1".</source>
            <extracomment>English: Saved %n item into “%1”. | Saved %n items into “%1”.</extracomment>
            <translation>
                <numerusform>Сохранён %n элемент в «%1».</numerusform>
                <numerusform>Сохранено %n элемента в «%1».</numerusform>
                <numerusform>Сохранено %n элементов в «%1».</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORZipRewriter</name>
        <message>
            <source>Archives split into volumes cannot be changed.</source>
            <extracomment>English: Archives split into volumes cannot be changed.</extracomment>
            <translation>Архивы, разбитые на тома, изменять нельзя.</translation>
        </message>
        <message>
            <source>The archive is damaged: its directory cannot be read.</source>
            <extracomment>English: The archive is damaged: its directory cannot be read.</extracomment>
            <translation>Архив повреждён: его каталог не удаётся прочитать.</translation>
        </message>
        <message>
            <source>The archive is damaged: it ends before its directory.</source>
            <extracomment>English: The archive is damaged: it ends before its directory.</extracomment>
            <translation>Архив повреждён: он заканчивается раньше своего каталога.</translation>
        </message>
        <message>
            <source>A name is too long for a zip archive.</source>
            <extracomment>English: A name is too long for a zip archive.</extracomment>
            <translation>Имя слишком длинное для zip-архива.</translation>
        </message>
    </context>
    <context>
        <name>ORZipVolumes</name>
        <message>
            <source>The archive could not be cut into parts: its end is not that of a zip archive.</source>
            <extracomment>English: The archive could not be cut into parts: its end is not that of a zip archive.</extracomment>
            <translation>Архив не удалось разделить на части: его конец не похож на конец zip-архива.</translation>
        </message>
        <message numerus="yes">
            <source>A zip archive can be cut into at most %n parts; choose larger parts.</source>
            <extracomment>English: A zip archive can be cut into at most %n part; choose larger parts. | A zip archive can be cut into at most %n parts; choose larger parts.</extracomment>
            <translation>
                <numerusform>Zip-архив можно разделить не более чем на %n часть; выберите части побольше.</numerusform>
                <numerusform>Zip-архив можно разделить не более чем на %n части; выберите части побольше.</numerusform>
                <numerusform>Zip-архив можно разделить не более чем на %n частей; выберите части побольше.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProgressView</name>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>WaitView</name>
        <message>
            <source>Waiting</source>
            <extracomment>English: Waiting</extracomment>
            <translation>Ожидание</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Отмена</translation>
        </message>
    </context>
</TS>
