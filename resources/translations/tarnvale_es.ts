<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>Select archives to extract</source>
            <extracomment>English: Select archives to extract</extracomment>
            <translation>Seleccione los archivadores que extraer</translation>
        </message>
        <message>
            <source>Extract</source>
            <extracomment>English: Extract</extracomment>
            <translation>Extraer</translation>
        </message>
        <message numerus="yes">
            <source>Please select the extracted destination for %n archives</source>
            <extracomment>English: Choose where to extract %n archive | Choose where to extract %n archives</extracomment>
            <translation>
                <numerusform>Elija dónde extraer %n archivador</numerusform>
                <numerusform>Elija dónde extraer %n archivadores</numerusform>
            </translation>
        </message>
        <message>
            <source>Please select the extracted destination for "%1"</source>
            <extracomment>English: Choose where to extract “%1”</extracomment>
            <translation>Elija dónde extraer «%1»</translation>
        </message>
        <message numerus="yes">
            <source>Extracted “%1”, %n entries missing</source>
            <extracomment>English: Extracted “%1”, %n entry missing | Extracted “%1”, %n entries missing</extracomment>
            <translation>
                <numerusform>Se extrajo «%1», falta %n entrada</numerusform>
                <numerusform>Se extrajo «%1», faltan %n entradas</numerusform>
            </translation>
        </message>
        <message>
            <source>Extracted “%1”</source>
            <extracomment>English: Extracted “%1”</extracomment>
            <translation>Se extrajo «%1»</translation>
        </message>
        <message>
            <source>The contents are in “%1”.</source>
            <extracomment>English: The contents are in “%1”.</extracomment>
            <translation>El contenido está en «%1».</translation>
        </message>
        <message>
            <source>“%1” was extracted incompletely</source>
            <extracomment>English: “%1” was extracted incompletely</extracomment>
            <translation>«%1» se extrajo de forma incompleta</translation>
        </message>
        <message>
            <source>Nothing was extracted.</source>
            <extracomment>English: Nothing was extracted.</extracomment>
            <translation>No se extrajo nada.</translation>
        </message>
        <message>
            <source>“%1” could not be extracted</source>
            <extracomment>English: “%1” could not be extracted</extracomment>
            <translation>No se pudo extraer «%1»</translation>
        </message>
        <message>
            <source>Select archives to test</source>
            <extracomment>English: Select archives to test</extracomment>
            <translation>Seleccione los archivadores que comprobar</translation>
        </message>
        <message>
            <source>Test</source>
            <extracomment>English: Test</extracomment>
            <translation>Comprobar</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <extracomment>English: %1: %2</extracomment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>“%1” is intact</source>
            <extracomment>English: “%1” is intact</extracomment>
            <translation>«%1» está intacto</translation>
        </message>
        <message>
            <source>“%1” failed the test</source>
            <extracomment>English: “%1” failed the test</extracomment>
            <translation>«%1» no superó la comprobación</translation>
        </message>
    </context>
    <context>
        <name>CustomePanel</name>
        <message>
            <source>Archives</source>
            <extracomment>English: Archives</extracomment>
            <translation>Archivadores</translation>
        </message>
    </context>
    <context>
        <name>DDDatDropView</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <extracomment>English: Only one archive at a time can be opened here.</extracomment>
            <translation>Aquí solo se puede abrir un archivador a la vez.</translation>
        </message>
        <message>
            <source>Only winmail.dat files and mail files (.eml) can be opened here.</source>
            <extracomment>English: Only winmail.dat files and mail files (.eml) can be opened here.</extracomment>
            <translation>Aquí solo se pueden abrir archivos winmail.dat y archivos de correo (.eml).</translation>
        </message>
    </context>
    <context>
        <name>OR7zWriter</name>
        <message>
            <source>7-Zip ended with status %1.</source>
            <extracomment>English: 7-Zip ended with status %1.</extracomment>
            <translation>7-Zip terminó con el estado %1.</translation>
        </message>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <extracomment>English: The 7-Zip program (7zz) is not installed.</extracomment>
            <translation>El programa 7-Zip (7zz) no está instalado.</translation>
        </message>
        <message>
            <source>A password cannot hold a line break.</source>
            <extracomment>English: A password cannot hold a line break.</extracomment>
            <translation>Una contraseña no puede contener un salto de línea.</translation>
        </message>
        <message>
            <source>7-Zip stopped unexpectedly.</source>
            <extracomment>English: 7-Zip stopped unexpectedly.</extracomment>
            <translation>7-Zip se detuvo de forma inesperada.</translation>
        </message>
    </context>
    <context>
        <name>ORAlert</name>
        <message>
            <source>Information</source>
            <extracomment>English: Information</extracomment>
            <translation>Información</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveCheck</name>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <extracomment>English: The 7-Zip program (7zz) is not installed.</extracomment>
            <translation>El programa 7-Zip (7zz) no está instalado.</translation>
        </message>
        <message>
            <source>The archive cannot be listed again.</source>
            <extracomment>English: The archive cannot be listed again.</extracomment>
            <translation>El archivador no se puede volver a listar.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveContentsViewController</name>
        <message>
            <source>Extract</source>
            <extracomment>English: Extract</extracomment>
            <translation>Extraer</translation>
        </message>
        <message>
            <source>Extract the whole archive</source>
            <extracomment>English: Extract the whole archive</extracomment>
            <translation>Extraer todo el archivador</translation>
        </message>
        <message>
            <source>Extract selected</source>
            <extracomment>English: Extract selected</extracomment>
            <translation>Extraer selección</translation>
        </message>
        <message>
            <source>Extract the selected items</source>
            <extracomment>English: Extract the selected items</extracomment>
            <translation>Extraer los elementos seleccionados</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <extracomment>English: Preview the selected file (Space)</extracomment>
            <translation>Vista previa del archivo seleccionado (Espacio)</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>English: Clear</extracomment>
            <translation>Vaciar</translation>
        </message>
        <message>
            <source>Search by name</source>
            <extracomment>English: Search by name</extracomment>
            <translation>Buscar por nombre</translation>
        </message>
        <message>
            <source>Settings</source>
            <extracomment>English: Settings</extracomment>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Preferences</source>
            <extracomment>English: Preferences</extracomment>
            <translation>Preferencias</translation>
        </message>
        <message>
            <source>?</source>
            <extracomment>English: ?</extracomment>
            <translation>?</translation>
        </message>
        <message>
            <source>How to use the browser</source>
            <extracomment>English: How to use the browser</extracomment>
            <translation>Cómo usar el explorador de archivadores</translation>
        </message>
        <message>
            <source>The encoding of the file names in this archive is not known. Choose the one in which they read right:</source>
            <extracomment>English: The encoding of the file names in this archive is not known. Choose the one in which they read right:</extracomment>
            <translation>Se desconoce la codificación de los nombres de archivo de este archivador. Elija aquella con la que se lean bien:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>List</source>
            <extracomment>English: List</extracomment>
            <translation>Listar</translation>
        </message>
        <message>
            <source>This archive is encrypted. Password:</source>
            <extracomment>English: This archive is encrypted. Password:</extracomment>
            <translation>Este archivador está cifrado. Contraseña:</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Drop an archive here to see what it holds</source>
            <extracomment>English: Drop an archive here to see what it holds</extracomment>
            <translation>Suelte un archivador aquí para ver lo que contiene</translation>
        </message>
        <message>
            <source>Open Archive…</source>
            <extracomment>English: Open Archive…</extracomment>
            <translation>Abrir archivador…</translation>
        </message>
        <message>
            <source>Drop an archive here to extract it at once, or open one to see what it holds</source>
            <extracomment>English: Drop an archive here to extract it at once, or open one to see what it holds</extracomment>
            <translation>Suelte un archivador aquí para extraerlo al instante, o abra uno para ver lo que contiene</translation>
        </message>
        <message>
            <source>Wrong password, try again</source>
            <extracomment>English: Wrong password, try again.</extracomment>
            <translation>Contraseña incorrecta, inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>Reading the archive…</source>
            <extracomment>English: Reading the archive…</extracomment>
            <translation>Leyendo el archivador…</translation>
        </message>
        <message>
            <source>DO NOT support quicklook this archive, please close 'Preview an archive's file list without extraction' in Preferences Panel to extract directly</source>
            <extracomment>English: This archive cannot be shown before it is extracted. Turn off “List an opened archive’s contents instead of extracting it” in Preferences to extract it directly.</extracomment>
            <translation>Este archivador no se puede mostrar antes de extraerlo. Desactive «Listar el contenido de un archivador abierto en lugar de extraerlo» en Preferencias para extraerlo directamente.</translation>
        </message>
        <message>
            <source>Checking the password…</source>
            <extracomment>English: Checking the password…</extracomment>
            <translation>Comprobando la contraseña…</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>¿Vaciar la lista? Solo se vacía la lista: no se elimina ningún archivo del disco.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>No</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <extracomment>English: Select an archive to browse</extracomment>
            <translation>Seleccione un archivador que explorar</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Drop an archive on this pane to see what it holds without extracting it: "List an opened archive's contents instead of extracting it" is on in Preferences.</source>
            <extracomment>English: Drop an archive on this pane to see what it holds without extracting it: “List an opened archive’s contents instead of extracting it” is on in Preferences.</extracomment>
            <translation>Suelte un archivador en este panel para ver lo que contiene sin extraerlo: «Listar el contenido de un archivador abierto en lugar de extraerlo» está activado en Preferencias.</translation>
        </message>
        <message>
            <source>An archive dropped on this pane is extracted at once, to the destination of the settings: "List an opened archive's contents instead of extracting it" is off in Preferences. Open Archive… shows what an archive holds without extracting it.</source>
            <extracomment>English: An archive dropped on this pane is extracted at once, to the destination of the settings: “List an opened archive’s contents instead of extracting it” is off in Preferences. Open Archive… shows what an archive holds without extracting it.</extracomment>
            <translation>Un archivador que se suelta en este panel se extrae al instante, en el destino de los ajustes: «Listar el contenido de un archivador abierto en lugar de extraerlo» está desactivado en Preferencias. «Abrir archivador…» muestra lo que contiene un archivador sin extraerlo.</translation>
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
            <translation>• «Extraer» escribe todo el archivador en el destino de los ajustes.
• «Extraer selección» escribe solo los archivos y carpetas seleccionados.
• Haga doble clic en un archivo (o pulse Intro) para abrirlo con su aplicación.
• Seleccione un archivo y pulse Espacio (o «Vista previa») para verlo.
• Arrastre archivos o carpetas fuera de la lista a un gestor de archivos para copiarlos.
• Escriba en el campo de búsqueda para mostrar solo los nombres que contienen el texto.</translation>
        </message>
        <message>
            <source>Extracting the whole archive: the task window shows the job.</source>
            <extracomment>English: Extracting the whole archive: the task window shows the job.</extracomment>
            <translation>Extrayendo todo el archivador: la ventana de tareas muestra el trabajo.</translation>
        </message>
        <message>
            <source>Nothing to extract: the selected folders hold no files.</source>
            <extracomment>English: Nothing to extract: the selected folders hold no files.</extracomment>
            <translation>Nada que extraer: las carpetas seleccionadas no contienen archivos.</translation>
        </message>
        <message numerus="yes">
            <source>Extracting %n file(s): the task window shows the job.</source>
            <extracomment>English: Extracting %n file: the task window shows the job. | Extracting %n files: the task window shows the job.</extracomment>
            <translation>
                <numerusform>Extrayendo %n archivo: la ventana de tareas muestra el trabajo.</numerusform>
                <numerusform>Extrayendo %n archivos: la ventana de tareas muestra el trabajo.</numerusform>
            </translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Elija el destino</translation>
        </message>
        <message>
            <source>Extract...</source>
            <extracomment>English: Extracting…</extracomment>
            <translation>Extrayendo…</translation>
        </message>
        <message>
            <source>The extraction was cancelled; what was written stays in "%1".</source>
            <extracomment>English: The extraction was cancelled; what was written stays in “%1”.</extracomment>
            <translation>Se canceló la extracción; lo que se escribió queda en «%1».</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be written.</source>
            <extracomment>English: %n item could not be written. | %n items could not be written.</extracomment>
            <translation>
                <numerusform>No se pudo escribir %n elemento.</numerusform>
                <numerusform>No se pudieron escribir %n elementos.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items could not be written:
%1</source>
            <extracomment>English: These items could not be written:
%1</extracomment>
            <translation>No se pudieron escribir estos elementos:
%1</translation>
        </message>
        <message numerus="yes">
            <source>Extracted %n item(s) into "%1".</source>
            <extracomment>English: Extracted %n item into “%1”. | Extracted %n items into “%1”.</extracomment>
            <translation>
                <numerusform>Se extrajo %n elemento en «%1».</numerusform>
                <numerusform>Se extrajeron %n elementos en «%1».</numerusform>
            </translation>
        </message>
        <message>
            <source>Extracted from "%1"</source>
            <extracomment>English: Extracted from “%1”</extracomment>
            <translation>Extraído de «%1»</translation>
        </message>
        <message>
            <source>Preparing the files…</source>
            <extracomment>English: Preparing the files…</extracomment>
            <translation>Preparando los archivos…</translation>
        </message>
        <message>
            <source>Opening…</source>
            <extracomment>English: Opening…</extracomment>
            <translation>Abriendo…</translation>
        </message>
        <message>
            <source>This file is too large to preview.</source>
            <extracomment>English: This file is too large to preview.</extracomment>
            <translation>Este archivo es demasiado grande para la vista previa.</translation>
        </message>
        <message numerus="yes">
            <source>%n entries, %1 in all</source>
            <extracomment>English: %n entry, %1 in all | %n entries, %1 in all</extracomment>
            <translation>
                <numerusform>%n entrada, %1 en total</numerusform>
                <numerusform>%n entradas, %1 en total</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n entries read</source>
            <extracomment>English: %n entry read | %n entries read</extracomment>
            <translation>
                <numerusform>%n entrada leída</numerusform>
                <numerusform>%n entradas leídas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items written</source>
            <extracomment>English: %n item written | %n items written</extracomment>
            <translation>
                <numerusform>%n elemento escrito</numerusform>
                <numerusform>%n elementos escritos</numerusform>
            </translation>
        </message>
        <message>
            <source>Test</source>
            <extracomment>English: Test</extracomment>
            <translation>Comprobar</translation>
        </message>
        <message>
            <source>Check every file of the archive without extracting it</source>
            <extracomment>English: Check every file of the archive without extracting it</extracomment>
            <translation>Comprobar cada archivo del archivador sin extraerlo</translation>
        </message>
        <message>
            <source>Testing "%1" in the task window.</source>
            <extracomment>English: Testing “%1” in the task window.</extracomment>
            <translation>Comprobando «%1» en la ventana de tareas.</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>English: Add…</extracomment>
            <translation>Añadir…</translation>
        </message>
        <message>
            <source>Add files and folders to the archive (into the selected folder)</source>
            <extracomment>English: Add files and folders to the archive (into the selected folder)</extracomment>
            <translation>Añadir archivos y carpetas al archivador (en la carpeta seleccionada)</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <extracomment>English: New Folder…</extracomment>
            <translation>Nueva carpeta…</translation>
        </message>
        <message>
            <source>Make a new folder in the archive</source>
            <extracomment>English: Make a new folder in the archive</extracomment>
            <translation>Crear una carpeta nueva en el archivador</translation>
        </message>
        <message>
            <source>Rename…</source>
            <extracomment>English: Rename…</extracomment>
            <translation>Renombrar…</translation>
        </message>
        <message>
            <source>Rename the selected item (F2)</source>
            <extracomment>English: Rename the selected item (F2)</extracomment>
            <translation>Renombrar el elemento seleccionado (F2)</translation>
        </message>
        <message>
            <source>Delete</source>
            <extracomment>English: Delete</extracomment>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Delete the selected items from the archive (Delete)</source>
            <extracomment>English: Delete the selected items from the archive (Delete)</extracomment>
            <translation>Eliminar del archivador los elementos seleccionados (Supr)</translation>
        </message>
        <message>
            <source>Ignore</source>
            <extracomment>English: Ignore</extracomment>
            <translation>Ignorar</translation>
        </message>
        <message>
            <source>Update</source>
            <extracomment>English: Update</extracomment>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>The archive was not changed.</source>
            <extracomment>English: The archive was not changed.</extracomment>
            <translation>El archivador no se modificó.</translation>
        </message>
        <message>
            <source>No archive is shown.</source>
            <extracomment>English: No archive is shown.</extracomment>
            <translation>No se muestra ningún archivador.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written, so the archive cannot be changed.</source>
            <extracomment>English: The folder that holds the archive cannot be written, so the archive cannot be changed.</extracomment>
            <translation>No se puede escribir en la carpeta que contiene el archivador, así que el archivador no se puede modificar.</translation>
        </message>
        <message>
            <source>The archive is read-only, so it cannot be changed.</source>
            <extracomment>English: The archive is read-only, so it cannot be changed.</extracomment>
            <translation>El archivador es de solo lectura, así que no se puede modificar.</translation>
        </message>
        <message numerus="yes">
            <source>… and %n more</source>
            <extracomment>English: … and %n more | … and %n more</extracomment>
            <translation>
                <numerusform>… y %n más</numerusform>
                <numerusform>… y %n más</numerusform>
            </translation>
        </message>
        <message>
            <source>Select files and folders to add to the archive</source>
            <extracomment>English: Select files and folders to add to the archive</extracomment>
            <translation>Seleccione los archivos y carpetas que añadir al archivador</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>“%1” holds the archive itself and cannot be added to it.</source>
            <extracomment>English: “%1” holds the archive itself and cannot be added to it.</extracomment>
            <translation>«%1» contiene el propio archivador y no se puede añadir a él.</translation>
        </message>
        <message>
            <source>“%1” cannot be added: an item of that name and another kind is already there.</source>
            <extracomment>English: “%1” cannot be added: an item of that name and another kind is already there.</extracomment>
            <translation>No se puede añadir «%1»: ya hay un elemento con ese nombre y de otro tipo.</translation>
        </message>
        <message numerus="yes">
            <source>Added %n item(s) to “%1”.</source>
            <extracomment>English: Added %n item to “%1”. | Added %n items to “%1”.</extracomment>
            <translation>
                <numerusform>Se añadió %n elemento a «%1».</numerusform>
                <numerusform>Se añadieron %n elementos a «%1».</numerusform>
            </translation>
        </message>
        <message>
            <source>These items are already in “%1”; what is added takes their place:
%2</source>
            <extracomment>English: These items are already in “%1”; what is added takes their place:
%2</extracomment>
            <translation>Estos elementos ya están en «%1»; lo que se añade ocupa su lugar:
%2</translation>
        </message>
        <message>
            <source>Replace</source>
            <extracomment>English: Replace</extracomment>
            <translation>Reemplazar</translation>
        </message>
        <message>
            <source>New Folder</source>
            <extracomment>English: New Folder</extracomment>
            <translation>Carpeta nueva</translation>
        </message>
        <message>
            <source>New Folder %1</source>
            <extracomment>English: New Folder %1</extracomment>
            <translation>Carpeta nueva %1</translation>
        </message>
        <message>
            <source>Name of the new folder:</source>
            <extracomment>English: Name of the new folder:</extracomment>
            <translation>Nombre de la carpeta nueva:</translation>
        </message>
        <message>
            <source>A folder's name cannot be empty, “.” or “..”, or hold “/”.</source>
            <extracomment>English: A folder's name cannot be empty, “.” or “..”, or hold “/”.</extracomment>
            <translation>El nombre de una carpeta no puede estar vacío, ser «.» o «..», ni contener «/».</translation>
        </message>
        <message>
            <source>An item named “%1” is already there.</source>
            <extracomment>English: An item named “%1” is already there.</extracomment>
            <translation>Ya hay un elemento llamado «%1».</translation>
        </message>
        <message>
            <source>Made the folder “%1”.</source>
            <extracomment>English: Made the folder “%1”.</extracomment>
            <translation>Se creó la carpeta «%1».</translation>
        </message>
        <message>
            <source>Rename</source>
            <extracomment>English: Rename</extracomment>
            <translation>Renombrar</translation>
        </message>
        <message>
            <source>New name of “%1”:</source>
            <extracomment>English: New name of “%1”:</extracomment>
            <translation>Nuevo nombre de «%1»:</translation>
        </message>
        <message>
            <source>A name cannot be empty, “.” or “..”, or hold “/”.</source>
            <extracomment>English: A name cannot be empty, “.” or “..”, or hold “/”.</extracomment>
            <translation>Un nombre no puede estar vacío, ser «.» o «..», ni contener «/».</translation>
        </message>
        <message>
            <source>Renamed “%1” to “%2”.</source>
            <extracomment>English: Renamed “%1” to “%2”.</extracomment>
            <translation>Se cambió el nombre de «%1» a «%2».</translation>
        </message>
        <message>
            <source> (folder, with all it holds)</source>
            <extracomment>English:  (folder, with all it holds)</extracomment>
            <translation> (carpeta, con todo lo que contiene)</translation>
        </message>
        <message>
            <source>Deleting these items would leave the archive empty; to remove everything, delete the archive file.</source>
            <extracomment>English: Deleting these items would leave the archive empty; to remove everything, delete the archive file.</extracomment>
            <translation>Eliminar estos elementos dejaría el archivador vacío; para quitarlo todo, elimine el archivo del archivador.</translation>
        </message>
        <message>
            <source>Delete “%1” from “%2”? This cannot be undone.</source>
            <extracomment>English: Delete “%1” from “%2”? This cannot be undone.</extracomment>
            <translation>¿Eliminar «%1» de «%2»? No se puede deshacer.</translation>
        </message>
        <message numerus="yes">
            <source>Delete these %n items from “%1”? This cannot be undone.
%2</source>
            <extracomment>English: Delete this item from “%1”? This cannot be undone.
%2 | Delete these %n items from “%1”? This cannot be undone.
%2</extracomment>
            <translation>
                <numerusform>¿Eliminar este elemento de «%1»? No se puede deshacer.
%2</numerusform>
                <numerusform>¿Eliminar estos %n elementos de «%1»? No se puede deshacer.
%2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Deleted %n item(s).</source>
            <extracomment>English: Deleted %n item. | Deleted %n items.</extracomment>
            <translation>
                <numerusform>Se eliminó %n elemento.</numerusform>
                <numerusform>Se eliminaron %n elementos.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive's password is needed to change it:</source>
            <extracomment>English: The archive's password is needed to change it:</extracomment>
            <translation>Se necesita la contraseña del archivador para modificarlo:</translation>
        </message>
        <message>
            <source>Writing the changed archive…</source>
            <extracomment>English: Writing the changed archive…</extracomment>
            <translation>Escribiendo el archivador modificado…</translation>
        </message>
        <message>
            <source>The change was cancelled; “%1” is as it was.</source>
            <extracomment>English: The change was cancelled; “%1” is as it was.</extracomment>
            <translation>Se canceló el cambio; «%1» sigue como estaba.</translation>
        </message>
        <message>
            <source>“%1” was not changed: %2</source>
            <extracomment>English: “%1” was not changed: %2</extracomment>
            <translation>«%1» no se modificó: %2</translation>
        </message>
        <message>
            <source>“%1” was not changed: “%2” could not be read: %3</source>
            <extracomment>English: “%1” was not changed: “%2” could not be read: %3</extracomment>
            <translation>«%1» no se modificó: no se pudo leer «%2»: %3</translation>
        </message>
        <message>
            <source>“%1” was not changed.</source>
            <extracomment>English: “%1” was not changed.</extracomment>
            <translation>«%1» no se modificó.</translation>
        </message>
        <message>
            <source>Checking the changed archive…</source>
            <extracomment>English: Checking the changed archive…</extracomment>
            <translation>Comprobando el archivador modificado…</translation>
        </message>
        <message>
            <source>Replacing the archive…</source>
            <extracomment>English: Replacing the archive…</extracomment>
            <translation>Reemplazando el archivador…</translation>
        </message>
        <message>
            <source>“%1” was changed in another program. Update it in “%2”?</source>
            <extracomment>English: “%1” was changed in another program. Update it in “%2”?</extracomment>
            <translation>«%1» se modificó en otro programa. ¿Actualizarlo en «%2»?</translation>
        </message>
        <message>
            <source>Updated “%1” in the archive.</source>
            <extracomment>English: Updated “%1” in the archive.</extracomment>
            <translation>Se actualizó «%1» en el archivador.</translation>
        </message>
        <message>
            <source>Properties</source>
            <extracomment>English: Properties</extracomment>
            <translation>Propiedades</translation>
        </message>
        <message>
            <source>Show the archive's format, sizes, comment and checksum</source>
            <extracomment>English: Show the archive's format, sizes, comment and checksum</extracomment>
            <translation>Mostrar el formato, los tamaños, el comentario y la suma de control del archivador</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveDrop</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <extracomment>English: Only one archive at a time can be opened here.</extracomment>
            <translation>Aquí solo se puede abrir un archivador a la vez.</translation>
        </message>
        <message>
            <source>This file is not an archive that Tarnvale can open.</source>
            <extracomment>English: This file is not an archive that Tarnvale can open.</extracomment>
            <translation>Este archivo no es un archivador que Tarnvale pueda abrir.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveEditor</name>
        <message>
            <source>The archive is no longer there.</source>
            <extracomment>English: The archive is no longer there.</extracomment>
            <translation>El archivador ya no está.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written.</source>
            <extracomment>English: The folder that holds the archive cannot be written.</extracomment>
            <translation>No se puede escribir en la carpeta que contiene el archivador.</translation>
        </message>
        <message>
            <source>Archives of this kind cannot be changed by Tarnvale.</source>
            <extracomment>English: Archives of this kind cannot be changed by Tarnvale.</extracomment>
            <translation>Tarnvale no puede modificar archivadores de este tipo.</translation>
        </message>
        <message>
            <source>The changed archive does not read back intact: %1</source>
            <extracomment>English: The changed archive does not read back intact: %1</extracomment>
            <translation>El archivador modificado no se vuelve a leer intacto: %1</translation>
        </message>
        <message>
            <source>The changed archive does not hold the entries it should.</source>
            <extracomment>English: The changed archive does not hold the entries it should.</extracomment>
            <translation>El archivador modificado no contiene las entradas que debería.</translation>
        </message>
        <message>
            <source>The archive was changed by another program meanwhile.</source>
            <extracomment>English: The archive was changed by another program meanwhile.</extracomment>
            <translation>Otro programa modificó el archivador mientras tanto.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveError</name>
        <message>
            <source>No error.</source>
            <extracomment>English: No error.</extracomment>
            <translation>Sin errores.</translation>
        </message>
        <message>
            <source>An unknown error occurred.</source>
            <extracomment>English: An unknown error occurred.</extracomment>
            <translation>Se produjo un error desconocido.</translation>
        </message>
        <message>
            <source>The archive file could not be opened or read.</source>
            <extracomment>English: The archive file could not be opened or read.</extracomment>
            <translation>No se pudo abrir o leer el archivo del archivador.</translation>
        </message>
        <message>
            <source>The file is not an archive of a supported format.</source>
            <extracomment>English: The file is not an archive of a supported format.</extracomment>
            <translation>El archivo no es un archivador de un formato compatible.</translation>
        </message>
        <message>
            <source>The archive is damaged or incomplete.</source>
            <extracomment>English: The archive is damaged or incomplete.</extracomment>
            <translation>El archivador está dañado o incompleto.</translation>
        </message>
        <message>
            <source>The archive format is not supported.</source>
            <extracomment>English: The archive format is not supported.</extracomment>
            <translation>El formato del archivador no es compatible.</translation>
        </message>
        <message>
            <source>The compression method is not supported.</source>
            <extracomment>English: The compression method is not supported.</extracomment>
            <translation>El método de compresión no es compatible.</translation>
        </message>
        <message>
            <source>The file is encrypted and needs a password.</source>
            <extracomment>English: The file is encrypted and needs a password.</extracomment>
            <translation>El archivo está cifrado y necesita una contraseña.</translation>
        </message>
        <message>
            <source>The password is wrong.</source>
            <extracomment>English: The password is wrong.</extracomment>
            <translation>La contraseña es incorrecta.</translation>
        </message>
        <message>
            <source>A volume of the archive is missing.</source>
            <extracomment>English: A volume of the archive is missing.</extracomment>
            <translation>Falta un volumen del archivador.</translation>
        </message>
        <message>
            <source>The file could not be written.</source>
            <extracomment>English: The file could not be written.</extracomment>
            <translation>No se pudo escribir el archivo.</translation>
        </message>
        <message>
            <source>There is not enough free space in the destination folder.</source>
            <extracomment>English: There is not enough free space in the destination folder.</extracomment>
            <translation>No hay suficiente espacio libre en la carpeta de destino.</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <extracomment>English: Permission denied.</extracomment>
            <translation>Permiso denegado.</translation>
        </message>
        <message>
            <source>Stopped by the user.</source>
            <extracomment>English: Stopped by the user.</extracomment>
            <translation>Detenido por el usuario.</translation>
        </message>
        <message>
            <source>The item's name or link leads outside the destination folder.</source>
            <extracomment>English: The item's name or link leads outside the destination folder.</extracomment>
            <translation>El nombre o el enlace del elemento lleva fuera de la carpeta de destino.</translation>
        </message>
        <message>
            <source>Device files, pipes and sockets are not extracted.</source>
            <extracomment>English: Device files, pipes and sockets are not extracted.</extracomment>
            <translation>No se extraen archivos de dispositivo, tuberías ni sockets.</translation>
        </message>
        <message>
            <source>The file name is too long.</source>
            <extracomment>English: The file name is too long.</extracomment>
            <translation>El nombre del archivo es demasiado largo.</translation>
        </message>
        <message>
            <source>There is not enough memory.</source>
            <extracomment>English: There is not enough memory.</extracomment>
            <translation>No hay suficiente memoria.</translation>
        </message>
        <message>
            <source>The item is encrypted with a method that Tarnvale cannot decrypt.</source>
            <extracomment>English: The item is encrypted with a method that Tarnvale cannot decrypt.</extracomment>
            <translation>El elemento está cifrado con un método que Tarnvale no puede descifrar.</translation>
        </message>
        <message>
            <source>An item with the same name already exists.</source>
            <extracomment>English: An item with the same name already exists.</extracomment>
            <translation>Ya existe un elemento con el mismo nombre.</translation>
        </message>
        <message>
            <source>The file that the link refers to was not extracted.</source>
            <extracomment>English: The file that the link refers to was not extracted.</extracomment>
            <translation>No se extrajo el archivo al que apunta el enlace.</translation>
        </message>
        <message>
            <source>This archive needs a program that is not installed.</source>
            <extracomment>English: This archive needs a program that is not installed.</extracomment>
            <translation>Este archivador necesita un programa que no está instalado.</translation>
        </message>
        <message>
            <source>This version of the archive format is not supported.</source>
            <extracomment>English: This version of the archive format is not supported.</extracomment>
            <translation>Esta versión del formato de archivador no es compatible.</translation>
        </message>
        <message>
            <source>The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</source>
            <extracomment>English: The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</extracomment>
            <translation>El archivador se descomprime en mucho más de lo que podría contener de forma verosímil. Puede que esté pensado para llenar el disco.</translation>
        </message>
        <message>
            <source>this StuffIt X archive cannot be read: the format is not publicly documented</source>
            <extracomment>English: This StuffIt X archive cannot be read: the format is not publicly documented.</extracomment>
            <translation>Este archivador StuffIt X no se puede leer: el formato no está documentado públicamente.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveManageController</name>
        <message>
            <source>"%1" is missing.</source>
            <extracomment>English: “%1” is missing.</extracomment>
            <translation>Falta «%1».</translation>
        </message>
        <message>
            <source>This archive needs the program "%1" (package %2), which is not installed.</source>
            <extracomment>English: This archive needs the program “%1” (package %2), which is not installed.</extracomment>
            <translation>Este archivador necesita el programa «%1» (paquete %2), que no está instalado.</translation>
        </message>
        <message>
            <source>"%1" could not be found.</source>
            <extracomment>English: “%1” could not be found.</extracomment>
            <translation>No se encontró «%1».</translation>
        </message>
        <message>
            <source>DO NOT support unarchive the archive "%1" due to the format error.</source>
            <extracomment>English: “%1” cannot be extracted: it is not an archive, or its format is not supported.</extracomment>
            <translation>No se puede extraer «%1»: no es un archivador, o su formato no es compatible.</translation>
        </message>
        <message>
            <source>ERROR happened while reading the contents of the file "%1": %2</source>
            <extracomment>English: Could not read the contents of “%1”. %2</extracomment>
            <translation>No se pudo leer el contenido de «%1». %2</translation>
        </message>
        <message>
            <source>The destination folder "%1" does not exist.</source>
            <extracomment>English: The destination folder “%1” does not exist.</extracomment>
            <translation>La carpeta de destino «%1» no existe.</translation>
        </message>
        <message>
            <source>ERROR happened while extracting the contents of the file "%1": %2</source>
            <extracomment>English: Could not extract “%1”. %2</extracomment>
            <translation>No se pudo extraer «%1». %2</translation>
        </message>
        <message>
            <source>"%1" needs a password.</source>
            <extracomment>English: “%1” needs a password.</extracomment>
            <translation>«%1» necesita una contraseña.</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from the archive "%2":
%3</source>
            <extracomment>English: Could not extract “%1” from “%2”.
%3</extracomment>
            <translation>No se pudo extraer «%1» de «%2».
%3</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from archive "%2": %3</source>
            <extracomment>English: Could not extract “%1” from “%2”. %3</extracomment>
            <translation>No se pudo extraer «%1» de «%2». %3</translation>
        </message>
        <message>
            <source>The file "%1" in the archive "%2" has grown to %3, more than the %4 that the archive could plausibly hold. It may be meant to fill the disk.</source>
            <extracomment>English: “%1” in “%2” has grown to %3, more than the %4 that its archive could plausibly hold. It may be meant to fill the disk. Keep going?</extracomment>
            <translation>«%1» en «%2» ha crecido hasta %3, más de los %4 que su archivador podría contener de forma verosímil. Puede que esté pensado para llenar el disco. ¿Continuar?</translation>
        </message>
        <message>
            <source>The extracted items could not be moved to "%1". They were kept in "%2".</source>
            <extracomment>English: The extracted items could not be moved to “%1”. They were kept in “%2”.</extracomment>
            <translation>No se pudieron mover los elementos extraídos a «%1». Se conservaron en «%2».</translation>
        </message>
        <message numerus="yes">
            <source>%n entries are missing: %1.</source>
            <extracomment>English: %n entry is missing: %1. | %n entries are missing: %1.</extracomment>
            <translation>
                <numerusform>Falta %n entrada: %1.</numerusform>
                <numerusform>Faltan %n entradas: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>and %n more</source>
            <extracomment>English: and %n more | and %n more</extracomment>
            <translation>
                <numerusform>y %n más</numerusform>
                <numerusform>y %n más</numerusform>
            </translation>
        </message>
        <message>
            <source>"%1" could not be read to its end, so what was extracted into "%2" is incomplete.</source>
            <extracomment>English: “%1” could not be read to its end, so what was extracted into “%2” is incomplete.</extracomment>
            <translation>No se pudo leer «%1» hasta el final, así que lo que se extrajo en «%2» está incompleto.</translation>
        </message>
        <message>
            <source>The contents are in "%1".</source>
            <extracomment>English: The contents are in “%1”.</extracomment>
            <translation>El contenido está en «%1».</translation>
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
                <numerusform>El único archivo está intacto</numerusform>
                <numerusform>Los %Ln archivos están intactos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files are damaged: %1.</source>
            <extracomment>English: %Ln file is damaged: %1. | %Ln files are damaged: %1.</extracomment>
            <translation>
                <numerusform>%Ln archivo está dañado: %1.</numerusform>
                <numerusform>%Ln archivos están dañados: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files could not be checked: %1.</source>
            <extracomment>English: %Ln file could not be checked: %1. | %Ln files could not be checked: %1.</extracomment>
            <translation>
                <numerusform>No se pudo comprobar %Ln archivo: %1.</numerusform>
                <numerusform>No se pudieron comprobar %Ln archivos: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The other %Ln files are intact.</source>
            <extracomment>English: The other file is intact. | The other %Ln files are intact.</extracomment>
            <translation>
                <numerusform>El otro archivo está intacto.</numerusform>
                <numerusform>Los otros %Ln archivos están intactos.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive could not be tested: %1</source>
            <extracomment>English: The archive could not be tested. %1</extracomment>
            <translation>No se pudo comprobar el archivo. %1</translation>
        </message>
        <message>
            <source>The archive could not be read to its end: %1</source>
            <extracomment>English: The archive could not be read to its end. %1</extracomment>
            <translation>No se pudo leer el archivo hasta el final. %1</translation>
        </message>
    </context>
    <context>
        <name>ORArchivePropertiesWindow</name>
        <message>
            <source>Properties</source>
            <extracomment>English: Properties</extracomment>
            <translation>Propiedades</translation>
        </message>
        <message>
            <source>Archive:</source>
            <extracomment>English: Archive:</extracomment>
            <translation>Archivador:</translation>
        </message>
        <message>
            <source>Format:</source>
            <extracomment>English: Format:</extracomment>
            <translation>Formato:</translation>
        </message>
        <message>
            <source>Methods:</source>
            <extracomment>English: Methods:</extracomment>
            <translation>Métodos:</translation>
        </message>
        <message>
            <source>Volumes:</source>
            <extracomment>English: Volumes:</extracomment>
            <translation>Volúmenes:</translation>
        </message>
        <message>
            <source>Size on disk:</source>
            <extracomment>English: Size on disk:</extracomment>
            <translation>Tamaño en disco:</translation>
        </message>
        <message>
            <source>Unpacked size:</source>
            <extracomment>English: Unpacked size:</extracomment>
            <translation>Tamaño descomprimido:</translation>
        </message>
        <message>
            <source>Contents:</source>
            <extracomment>English: Contents:</extracomment>
            <translation>Contenido:</translation>
        </message>
        <message>
            <source>Encrypted:</source>
            <extracomment>English: Encrypted:</extracomment>
            <translation>Cifrado:</translation>
        </message>
        <message>
            <source>Created by:</source>
            <extracomment>English: Created by:</extracomment>
            <translation>Creado con:</translation>
        </message>
        <message>
            <source>Comment:</source>
            <extracomment>English: Comment:</extracomment>
            <translation>Comentario:</translation>
        </message>
        <message>
            <source>SHA-256:</source>
            <extracomment>English: SHA-256:</extracomment>
            <translation>SHA-256:</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Properties of "%1"</source>
            <extracomment>English: Properties of “%1”</extracomment>
            <translation>Propiedades de «%1»</translation>
        </message>
        <message>
            <source>Reading…</source>
            <extracomment>English: Reading…</extracomment>
            <translation>Leyendo…</translation>
        </message>
        <message>
            <source>Waiting…</source>
            <extracomment>English: Waiting…</extracomment>
            <translation>En espera…</translation>
        </message>
        <message numerus="yes">
            <source>%Ln files</source>
            <extracomment>English: %Ln file | %Ln files</extracomment>
            <translation>
                <numerusform>%Ln archivo</numerusform>
                <numerusform>%Ln archivos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln folders</source>
            <extracomment>English: %Ln folder | %Ln folders</extracomment>
            <translation>
                <numerusform>%Ln carpeta</numerusform>
                <numerusform>%Ln carpetas</numerusform>
            </translation>
        </message>
        <message>
            <source>Unknown</source>
            <extracomment>English: Unknown</extracomment>
            <translation>Desconocido</translation>
        </message>
        <message>
            <source>(compressed to %1 %)</source>
            <extracomment>English: (compressed to %1 %)</extracomment>
            <translation>(comprimido al %1 %)</translation>
        </message>
        <message>
            <source>Yes, the names too</source>
            <extracomment>English: Yes, the names too</extracomment>
            <translation>Sí, también los nombres</translation>
        </message>
        <message numerus="yes">
            <source>Yes, %Ln files, but not the names</source>
            <extracomment>English: Yes, %Ln file, but not the names | Yes, %Ln files, but not the names</extracomment>
            <translation>
                <numerusform>Sí, %Ln archivo, pero no los nombres</numerusform>
                <numerusform>Sí, %Ln archivos, pero no los nombres</numerusform>
            </translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>No</translation>
        </message>
        <message>
            <source>Not recorded</source>
            <extracomment>English: Not recorded</extracomment>
            <translation>No registrado</translation>
        </message>
        <message numerus="yes">
            <source>%Ln volumes: %1</source>
            <extracomment>English: %Ln volume: %1 | %Ln volumes: %1</extracomment>
            <translation>
                <numerusform>%Ln volumen: %1</numerusform>
                <numerusform>%Ln volúmenes: %1</numerusform>
            </translation>
        </message>
        <message>
            <source>One file</source>
            <extracomment>English: One file</extracomment>
            <translation>Un solo archivo</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>English: None</extracomment>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Computing…</source>
            <extracomment>English: Computing…</extracomment>
            <translation>Calculando…</translation>
        </message>
        <message>
            <source>Stopped</source>
            <extracomment>English: Stopped</extracomment>
            <translation>Detenido</translation>
        </message>
        <message>
            <source>The file could not be read.</source>
            <extracomment>English: The file could not be read.</extracomment>
            <translation>No se pudo leer el archivo.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTaskView</name>
        <message numerus="yes">
            <source>%1 (+%n more)</source>
            <extracomment>English: %1 and %n more volume | %1 and %n more volumes</extracomment>
            <translation>
                <numerusform>%1 y %n volumen más</numerusform>
                <numerusform>%1 y %n volúmenes más</numerusform>
            </translation>
        </message>
        <message>
            <source>Preparing to extract "%1"</source>
            <extracomment>English: Preparing to extract “%1”…</extracomment>
            <translation>Preparando la extracción de «%1»…</translation>
        </message>
        <message>
            <source>Extracting "%1"</source>
            <extracomment>English: Extracting “%1”</extracomment>
            <translation>Extrayendo «%1»</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Keep going</source>
            <extracomment>English: Keep going</extracomment>
            <translation>Seguir</translation>
        </message>
        <message>
            <source>Enter a PASSWORD to open the archive "%1".</source>
            <extracomment>English: Enter the password for “%1”</extracomment>
            <translation>Introduzca la contraseña de «%1»</translation>
        </message>
        <message>
            <source>Choose the encoding of the file names in the archive "%1":</source>
            <extracomment>English: Choose how the file names in “%1” are encoded:</extracomment>
            <translation>Elija la codificación de los nombres de archivo de «%1»:</translation>
        </message>
        <message>
            <source>Preparing to test "%1"</source>
            <extracomment>English: Preparing to test “%1”…</extracomment>
            <translation>Preparando la comprobación de «%1»…</translation>
        </message>
        <message>
            <source>Testing "%1"</source>
            <extracomment>English: Testing “%1”</extracomment>
            <translation>Comprobando «%1»</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTreeModel</name>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>Modified</source>
            <extracomment>English: Modified</extracomment>
            <translation>Modificado</translation>
        </message>
    </context>
    <context>
        <name>ORBaseViewCter</name>
        <message>
            <source>Opened "%1".</source>
            <extracomment>English: Opened “%1”.</extracomment>
            <translation>Se abrió «%1».</translation>
        </message>
        <message>
            <source>No application is set up to open "%1".</source>
            <extracomment>English: No application is set up to open “%1”.</extracomment>
            <translation>No hay ninguna aplicación configurada para abrir «%1».</translation>
        </message>
        <message>
            <source>No application is set up to open "%1" (%2).</source>
            <extracomment>English: No application is set up to open “%1” (%2).</extracomment>
            <translation>No hay ninguna aplicación configurada para abrir «%1» (%2).</translation>
        </message>
    </context>
    <context>
        <name>ORCompressionJob</name>
        <message>
            <source>There is nothing to compress.</source>
            <extracomment>English: There is nothing to compress.</extracomment>
            <translation>No hay nada que comprimir.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be written.</source>
            <extracomment>English: Archives of the kind “%1” cannot be written.</extracomment>
            <translation>No se pueden escribir archivadores del tipo «%1».</translation>
        </message>
        <message>
            <source>There is nothing to compress: every item is among the names left out.</source>
            <extracomment>English: There is nothing to compress: every item is among the names left out.</extracomment>
            <translation>No hay nada que comprimir: todos los elementos están entre los nombres excluidos.</translation>
        </message>
        <message>
            <source>Volumes must hold at least 64 KB.</source>
            <extracomment>English: Volumes must hold at least 64 KB.</extracomment>
            <translation>Los volúmenes deben tener al menos 64 KB.</translation>
        </message>
        <message>
            <source>The archive “%1” could not be written: %2</source>
            <extracomment>English: The archive “%1” could not be written: %2</extracomment>
            <translation>No se pudo escribir el archivador «%1»: %2</translation>
        </message>
        <message>
            <source>“%1” could not be compressed: %2</source>
            <extracomment>English: “%1” could not be compressed: %2</extracomment>
            <translation>No se pudo comprimir «%1»: %2</translation>
        </message>
    </context>
    <context>
        <name>ORDBusService</name>
        <message>
            <source>“%1” is not an absolute path.</source>
            <extracomment>English: “%1” is not an absolute path.</extracomment>
            <translation>«%1» no es una ruta absoluta.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot list archives yet.</source>
            <extracomment>English: This version of Tarnvale cannot list archives yet.</extracomment>
            <translation>Esta versión de Tarnvale aún no puede listar archivadores.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot compress files yet.</source>
            <extracomment>English: This version of Tarnvale cannot compress files yet.</extracomment>
            <translation>Esta versión de Tarnvale aún no puede comprimir archivos.</translation>
        </message>
    </context>
    <context>
        <name>OREncodePopButton</name>
        <message>
            <source>AUTO Dectect</source>
            <extracomment>English: Detect automatically</extracomment>
            <translation>Detectar automáticamente</translation>
        </message>
        <message>
            <source>Default encoding</source>
            <extracomment>English: Default encoding</extracomment>
            <translation>Codificación predeterminada</translation>
        </message>
    </context>
    <context>
        <name>OREncodeView</name>
        <message>
            <source>Choose the encoding of the file names in this archive:</source>
            <extracomment>English: Choose how the file names in this archive are encoded:</extracomment>
            <translation>Elija la codificación de los nombres de archivo de este archivador:</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Continuar</translation>
        </message>
    </context>
    <context>
        <name>ORExtractionProgress</name>
        <message numerus="yes">
            <source>%n second(s) left</source>
            <extracomment>English: %n second left | %n seconds left</extracomment>
            <translation>
                <numerusform>Queda %n segundo</numerusform>
                <numerusform>Quedan %n segundos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) left</source>
            <extracomment>English: %n minute left | %n minutes left</extracomment>
            <translation>
                <numerusform>Queda %n minuto</numerusform>
                <numerusform>Quedan %n minutos</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 h %2 min left</source>
            <extracomment>English: %1 h %2 min left</extracomment>
            <translation>Quedan %1 h %2 min</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <extracomment>English: %1 of %2</extracomment>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>%1 (%2%)</source>
            <extracomment>English: %1 (%2%)</extracomment>
            <translation>%1 (%2 %)</translation>
        </message>
        <message>
            <source>%1%</source>
            <extracomment>English: %1%</extracomment>
            <translation>%1 %</translation>
        </message>
        <message>
            <source>%1/s</source>
            <extracomment>English: %1/s</extracomment>
            <translation>%1/s</translation>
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
            <translation>El archivo cambió mientras se leía.</translation>
        </message>
    </context>
    <context>
        <name>ORFormatTable</name>
        <message>
            <source>Tarnvale cannot change archives of this kind.</source>
            <extracomment>English: Tarnvale cannot change archives of this kind.</extracomment>
            <translation>Tarnvale no puede modificar archivadores de este tipo.</translation>
        </message>
        <message>
            <source>Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</source>
            <extracomment>English: Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</extracomment>
            <translation>Tarnvale lee archivadores %1 pero no puede modificarlos: solo se pueden modificar archivadores zip, 7z y tar (también comprimidos con gzip, bzip2, xz o zstd).</translation>
        </message>
    </context>
    <context>
        <name>ORLibarchiveWriter</name>
        <message>
            <source>The file changed while it was being read.</source>
            <extracomment>English: The file changed while it was being read.</extracomment>
            <translation>El archivo cambió mientras se leía.</translation>
        </message>
        <message>
            <source>It is a hard link to “%1”, which would be gone.</source>
            <extracomment>English: It is a hard link to “%1”, which would be gone.</extracomment>
            <translation>Es un enlace duro a «%1», que desaparecería.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be changed.</source>
            <extracomment>English: Archives of the kind “%1” cannot be changed.</extracomment>
            <translation>No se pueden modificar archivadores del tipo «%1».</translation>
        </message>
    </context>
    <context>
        <name>ORMainMenu</name>
        <message>
            <source>&amp;Open Archive…</source>
            <extracomment>English: &amp;Open Archive…</extracomment>
            <translation>&amp;Abrir archivador…</translation>
        </message>
        <message>
            <source>Extract &amp;Here…</source>
            <extracomment>English: Extract &amp;Here…</extracomment>
            <translation>Extraer &amp;aquí…</translation>
        </message>
        <message>
            <source>Ctrl+E</source>
            <extracomment>English: Ctrl+E</extracomment>
            <translation>Ctrl+E</translation>
        </message>
        <message>
            <source>Extract to &amp;Desktop…</source>
            <extracomment>English: Extract to &amp;Desktop…</extracomment>
            <translation>Extraer en el &amp;escritorio…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+D</source>
            <extracomment>English: Ctrl+Shift+D</extracomment>
            <translation>Ctrl+Shift+D</translation>
        </message>
        <message>
            <source>Extract &amp;to…</source>
            <extracomment>English: Extract &amp;to…</extracomment>
            <translation>Extraer &amp;en…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+E</source>
            <extracomment>English: Ctrl+Shift+E</extracomment>
            <translation>Ctrl+Shift+E</translation>
        </message>
        <message>
            <source>&amp;Compress…</source>
            <extracomment>English: &amp;Compress…</extracomment>
            <translation>&amp;Comprimir…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+C</source>
            <extracomment>English: Ctrl+Shift+C</extracomment>
            <translation>Ctrl+Shift+C</translation>
        </message>
        <message>
            <source>Open &amp;Winmail…</source>
            <extracomment>English: Open &amp;Winmail…</extracomment>
            <translation>Abrir &amp;winmail…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+O</source>
            <extracomment>English: Ctrl+Shift+O</extracomment>
            <translation>Ctrl+Shift+O</translation>
        </message>
        <message>
            <source>&amp;Preferences…</source>
            <extracomment>English: &amp;Preferences…</extracomment>
            <translation>&amp;Preferencias…</translation>
        </message>
        <message>
            <source>Ctrl+,</source>
            <extracomment>English: Ctrl+,</extracomment>
            <translation>Ctrl+,</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <extracomment>English: &amp;Quit</extracomment>
            <translation>&amp;Salir</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <extracomment>English: Select &amp;All</extracomment>
            <translation>Seleccionar &amp;todo</translation>
        </message>
        <message>
            <source>&amp;Extract</source>
            <extracomment>English: &amp;Extract</extracomment>
            <translation>&amp;Extraer</translation>
        </message>
        <message>
            <source>&amp;Compress</source>
            <extracomment>English: &amp;Compress</extracomment>
            <translation>&amp;Comprimir</translation>
        </message>
        <message>
            <source>&amp;Winmail</source>
            <extracomment>English: &amp;Winmail</extracomment>
            <translation>&amp;Winmail</translation>
        </message>
        <message>
            <source>&amp;Task Window</source>
            <extracomment>English: &amp;Task Window</extracomment>
            <translation>Ventana de &amp;tareas</translation>
        </message>
        <message>
            <source>Ctrl+T</source>
            <extracomment>English: Ctrl+T</extracomment>
            <translation>Ctrl+T</translation>
        </message>
        <message>
            <source>&amp;Main Window</source>
            <extracomment>English: &amp;Main Window</extracomment>
            <translation>Ventana &amp;principal</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <extracomment>English: Ctrl+0</extracomment>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>&amp;How to Use</source>
            <extracomment>English: &amp;How to Use</extracomment>
            <translation>&amp;Cómo se usa</translation>
        </message>
        <message>
            <source>&amp;About Tarnvale</source>
            <extracomment>English: &amp;About Tarnvale</extracomment>
            <translation>Acerca &amp;de Tarnvale</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <extracomment>English: &amp;File</extracomment>
            <translation>&amp;Archivo</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <extracomment>English: &amp;Edit</extracomment>
            <translation>&amp;Editar</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <extracomment>English: &amp;View</extracomment>
            <translation>&amp;Ver</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <extracomment>English: &amp;Window</extracomment>
            <translation>Ve&amp;ntana</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <extracomment>English: &amp;Help</extracomment>
            <translation>Ay&amp;uda</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <extracomment>English: Select an archive to browse</extracomment>
            <translation>Seleccione un archivador que explorar</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <extracomment>English: Select files and folders to compress</extracomment>
            <translation>Seleccione los archivos y carpetas que comprimir</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Select a winmail.dat file or a mail</source>
            <extracomment>English: Select a winmail.dat file or a mail</extracomment>
            <translation>Seleccione un archivo winmail.dat o un correo</translation>
        </message>
        <message>
            <source>How to Use Tarnvale</source>
            <extracomment>English: How to Use Tarnvale</extracomment>
            <translation>Cómo usar Tarnvale</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</source>
            <extracomment>English: &lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</extracomment>
            <translation>&lt;h3&gt;Extraer&lt;/h3&gt;&lt;p&gt;Suelte archivadores en el panel Extraer para ver lo que contienen, o elija Extraer aquí, Extraer en el escritorio o Extraer en… en el menú Archivo. Adónde van los archivadores sin preguntar se establece en Preferencias.&lt;/p&gt;&lt;h3&gt;Comprimir&lt;/h3&gt;&lt;p&gt;Suelte archivos y carpetas en el panel Comprimir, elija el tipo de archivador y, si lo desea, una contraseña, y pulse Comprimir.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Suelte un archivo winmail.dat o un correo en el panel Winmail para leer el mensaje y guardar los archivos que lleva.&lt;/p&gt;&lt;p&gt;La ventana de tareas muestra cada extracción mientras se ejecuta.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Qt %1</source>
            <extracomment>English: Qt %1</extracomment>
            <translation>Qt %1</translation>
        </message>
        <message>
            <source>7-Zip: not installed</source>
            <extracomment>English: 7-Zip: not installed</extracomment>
            <translation>7-Zip: no instalado</translation>
        </message>
        <message>
            <source>About Tarnvale</source>
            <extracomment>English: About Tarnvale</extracomment>
            <translation>Acerca de Tarnvale</translation>
        </message>
        <message>
            <source>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</source>
            <extracomment>English: &lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</extracomment>
            <translation>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extrae, explora y crea archivadores, y abre archivos winmail.dat.</translation>
        </message>
        <message>
            <source>Te&amp;st Archive…</source>
            <extracomment>English: Te&amp;st Archive…</extracomment>
            <translation>Co&amp;mprobar archivador…</translation>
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
            <translation>Funciones</translation>
        </message>
    </context>
    <context>
        <name>ORNotifier</name>
        <message>
            <source>Open folder</source>
            <extracomment>English: Open folder</extracomment>
            <translation>Abrir carpeta</translation>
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
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Tamaño</translation>
        </message>
    </context>
    <context>
        <name>ORPackViewController</name>
        <message>
            <source>Drop files and folders here to compress them</source>
            <extracomment>English: Drop files and folders here to compress them</extracomment>
            <translation>Suelte archivos y carpetas aquí para comprimirlos</translation>
        </message>
        <message>
            <source>Add Files or Folders…</source>
            <extracomment>English: Add Files or Folders…</extracomment>
            <translation>Añadir archivos o carpetas…</translation>
        </message>
        <message>
            <source>Kind:</source>
            <extracomment>English: Kind:</extracomment>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Archive name:</source>
            <extracomment>English: Archive name:</extracomment>
            <translation>Nombre del archivador:</translation>
        </message>
        <message>
            <source>Each folder gets its own archive, and the files one together.</source>
            <extracomment>English: Each folder gets its own archive, and the files one together.</extracomment>
            <translation>Cada carpeta tiene su propio archivador, y los archivos uno en común.</translation>
        </message>
        <message>
            <source>Password:</source>
            <extracomment>English: Password:</extracomment>
            <translation>Contraseña:</translation>
        </message>
        <message>
            <source>No password</source>
            <extracomment>English: No password</extracomment>
            <translation>Sin contraseña</translation>
        </message>
        <message>
            <source>Show password</source>
            <extracomment>English: Show password</extracomment>
            <translation>Mostrar la contraseña</translation>
        </message>
        <message>
            <source>Confirm:</source>
            <extracomment>English: Confirm:</extracomment>
            <translation>Confirmar:</translation>
        </message>
        <message>
            <source>Show in folder</source>
            <extracomment>English: Show in folder</extracomment>
            <translation>Mostrar en la carpeta</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>English: Add…</extracomment>
            <translation>Añadir…</translation>
        </message>
        <message>
            <source>Add files and folders to the list</source>
            <extracomment>English: Add files and folders to the list</extracomment>
            <translation>Añadir archivos y carpetas a la lista</translation>
        </message>
        <message>
            <source>Clear list</source>
            <extracomment>English: Clear list</extracomment>
            <translation>Vaciar la lista</translation>
        </message>
        <message>
            <source>Compress…</source>
            <extracomment>English: Compress…</extracomment>
            <translation>Comprimir…</translation>
        </message>
        <message>
            <source>The passwords do not match.</source>
            <extracomment>English: The passwords do not match.</extracomment>
            <translation>Las contraseñas no coinciden.</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>¿Vaciar la lista? Solo se vacía la lista: no se elimina ningún archivo del disco.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>No</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <extracomment>English: Select files and folders to compress</extracomment>
            <translation>Seleccione los archivos y carpetas que comprimir</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Elija el destino</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>English: Compress</extracomment>
            <translation>Comprimir</translation>
        </message>
        <message>
            <source>Please drag files and folers here!</source>
            <extracomment>English: There is nothing to compress yet: drop files and folders here, or add them with Add…</extracomment>
            <translation>Aún no hay nada que comprimir: suelte archivos y carpetas aquí, o añádalos con Añadir…</translation>
        </message>
        <message>
            <source>Compressing…</source>
            <extracomment>English: Compressing…</extracomment>
            <translation>Comprimiendo…</translation>
        </message>
        <message>
            <source>Compressed into “%1”.</source>
            <extracomment>English: Compressed into “%1”.</extracomment>
            <translation>Comprimido en «%1».</translation>
        </message>
        <message>
            <source>Compressed into %1.</source>
            <extracomment>English: Compressed into %1.</extracomment>
            <translation>Comprimido en %1.</translation>
        </message>
        <message>
            <source>Compression finished</source>
            <extracomment>English: Compression finished</extracomment>
            <translation>Compresión terminada</translation>
        </message>
        <message>
            <source>Compression:</source>
            <extracomment>English: Compression:</extracomment>
            <translation>Compresión:</translation>
        </message>
        <message>
            <source>Store keeps the files as they are; Best makes the smallest archive and takes longest</source>
            <extracomment>English: Store keeps the files as they are; Best makes the smallest archive and takes longest</extracomment>
            <translation>«Almacenar» guarda los archivos tal cual; «Máxima» crea el archivador más pequeño y tarda más</translation>
        </message>
        <message>
            <source>Solid archive</source>
            <extracomment>English: Solid archive</extracomment>
            <translation>Archivador sólido</translation>
        </message>
        <message>
            <source>Compresses the files as one block: a smaller archive, but taking out a single file takes longer</source>
            <extracomment>English: Compresses the files as one block: a smaller archive, but taking out a single file takes longer</extracomment>
            <translation>Comprime los archivos como un solo bloque: un archivador más pequeño, pero sacar un solo archivo tarda más</translation>
        </message>
        <message>
            <source>Split into volumes of</source>
            <extracomment>English: Split into volumes of</extracomment>
            <translation>Dividir en volúmenes de</translation>
        </message>
        <message>
            <source> MB</source>
            <extracomment>English:  MB</extracomment>
            <translation> MB</translation>
        </message>
        <message>
            <source>Tarnvale and 7-Zip open the set from any volume.</source>
            <extracomment>English: Tarnvale and 7-Zip open the set from any volume.</extracomment>
            <translation>Tarnvale y 7-Zip abren el conjunto desde cualquier volumen.</translation>
        </message>
        <message>
            <source>Leave out files named</source>
            <extracomment>English: Leave out files named</extracomment>
            <translation>Excluir los archivos llamados</translation>
        </message>
        <message>
            <source>Names separated by commas, left out at any depth; * stands for any characters and ? for one</source>
            <extracomment>English: Names separated by commas, left out at any depth; * stands for any characters and ? for one</extracomment>
            <translation>Nombres separados por comas, excluidos a cualquier profundidad; * equivale a cualquier serie de caracteres y ? a uno</translation>
        </message>
        <message>
            <source>Encrypt file names</source>
            <extracomment>English: Encrypt file names</extracomment>
            <translation>Cifrar los nombres de archivo</translation>
        </message>
        <message>
            <source>Without the password, not even the names of the files can be read</source>
            <extracomment>English: Without the password, not even the names of the files can be read</extracomment>
            <translation>Sin la contraseña no se pueden leer ni los nombres de los archivos</translation>
        </message>
        <message>
            <source>Store</source>
            <extracomment>English: Store</extracomment>
            <translation>Almacenar</translation>
        </message>
        <message>
            <source>Fast</source>
            <extracomment>English: Fast</extracomment>
            <translation>Rápida</translation>
        </message>
        <message>
            <source>Normal</source>
            <extracomment>English: Normal</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Best</source>
            <extracomment>English: Best</extracomment>
            <translation>Máxima</translation>
        </message>
        <message numerus="yes">
            <source>Compressed into %n files, “%1” to “%2”.</source>
            <extracomment>English: Compressed into %n file, “%1” to “%2”. | Compressed into %n files, “%1” to “%2”.</extracomment>
            <translation>
                <numerusform>Comprimido en %n archivo, de «%1» a «%2».</numerusform>
                <numerusform>Comprimido en %n archivos, de «%1» a «%2».</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORPasswordView</name>
        <message>
            <source>Wrong password, try again</source>
            <extracomment>English: Wrong password, try again.</extracomment>
            <translation>Contraseña incorrecta, inténtelo de nuevo.</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Apply to all archives</source>
            <extracomment>English: Use it for every archive of this batch</extracomment>
            <translation>Usarla para todos los archivadores de este lote</translation>
        </message>
        <message>
            <source>Password encoding:</source>
            <extracomment>English: Password encoding:</extracomment>
            <translation>Codificación de la contraseña:</translation>
        </message>
    </context>
    <context>
        <name>ORPrefsWindow</name>
        <message>
            <source>Preferences</source>
            <extracomment>English: Preferences</extracomment>
            <translation>Preferencias</translation>
        </message>
        <message>
            <source>Where opened archives are extracted</source>
            <extracomment>English: Where opened archives are extracted</extracomment>
            <translation>Dónde se extraen los archivadores abiertos</translation>
        </message>
        <message>
            <source>Next to the archive</source>
            <extracomment>English: Next to the archive</extracomment>
            <translation>Junto al archivador</translation>
        </message>
        <message>
            <source>Into this folder:</source>
            <extracomment>English: Into this folder:</extracomment>
            <translation>En esta carpeta:</translation>
        </message>
        <message>
            <source>Choose…</source>
            <extracomment>English: Choose…</extracomment>
            <translation>Elegir…</translation>
        </message>
        <message>
            <source>Ask each time</source>
            <extracomment>English: Ask each time</extracomment>
            <translation>Preguntar cada vez</translation>
        </message>
        <message>
            <source>Extracted items</source>
            <extracomment>English: Extracted items</extracomment>
            <translation>Elementos extraídos</translation>
        </message>
        <message>
            <source>Create a folder:</source>
            <extracomment>English: Create a folder:</extracomment>
            <translation>Crear una carpeta:</translation>
        </message>
        <message>
            <source>Give a created folder the archive's modification date</source>
            <extracomment>English: Give a created folder the archive's modification date</extracomment>
            <translation>Dar a una carpeta creada la fecha de modificación del archivador</translation>
        </message>
        <message>
            <source>Change the date of a single item extracted without a folder</source>
            <extracomment>English: Change the date of a single item extracted without a folder</extracomment>
            <translation>Cambiar la fecha de un único elemento extraído sin carpeta</translation>
        </message>
        <message>
            <source>Move the archive to the Trash after an extraction without errors</source>
            <extracomment>English: Move the archive to the Trash after an extraction without errors</extracomment>
            <translation>Mover el archivador a la papelera tras una extracción sin errores</translation>
        </message>
        <message>
            <source>Show the extracted items in the file manager</source>
            <extracomment>English: Show the extracted items in the file manager</extracomment>
            <translation>Mostrar los elementos extraídos en el gestor de archivos</translation>
        </message>
        <message>
            <source>File names in archives</source>
            <extracomment>English: File names in archives</extracomment>
            <translation>Nombres de archivo en los archivadores</translation>
        </message>
        <message>
            <source>Encoding:</source>
            <extracomment>English: Encoding:</extracomment>
            <translation>Codificación:</translation>
        </message>
        <message>
            <source>Use a detected encoding without asking from:</source>
            <extracomment>English: Use a detected encoding without asking from:</extracomment>
            <translation>Usar sin preguntar una codificación detectada a partir de:</translation>
        </message>
        <message>
            <source>% confidence</source>
            <extracomment>English: % confidence</extracomment>
            <translation> % de confianza</translation>
        </message>
        <message>
            <source>Main window</source>
            <extracomment>English: Main window</extracomment>
            <translation>Ventana principal</translation>
        </message>
        <message>
            <source>List an opened archive's contents instead of extracting it</source>
            <extracomment>English: List an opened archive’s contents instead of extracting it</extracomment>
            <translation>Listar el contenido de un archivador abierto en lugar de extraerlo</translation>
        </message>
        <message>
            <source>Show the functions in a sidebar instead of tabs</source>
            <extracomment>English: Show the functions in a sidebar instead of tabs</extracomment>
            <translation>Mostrar las funciones en una barra lateral en lugar de pestañas</translation>
        </message>
        <message>
            <source>Only when the archive holds more than one item</source>
            <extracomment>English: Only when the archive holds more than one item</extracomment>
            <translation>Solo cuando el archivador contiene más de un elemento</translation>
        </message>
        <message>
            <source>Always</source>
            <extracomment>English: Always</extracomment>
            <translation>Siempre</translation>
        </message>
        <message>
            <source>Never</source>
            <extracomment>English: Never</extracomment>
            <translation>Nunca</translation>
        </message>
        <message>
            <source>Close</source>
            <extracomment>English: Close</extracomment>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Select the folder to extract archives into</source>
            <extracomment>English: Select the folder to extract archives into</extracomment>
            <translation>Seleccione la carpeta en la que extraer los archivadores</translation>
        </message>
        <message>
            <source>Choose</source>
            <extracomment>English: Choose</extracomment>
            <translation>Elegir</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewLoader</name>
        <message>
            <source>This file is too large to preview.</source>
            <extracomment>English: This file is too large to preview.</extracomment>
            <translation>Este archivo es demasiado grande para la vista previa.</translation>
        </message>
        <message>
            <source>This image cannot be read.</source>
            <extracomment>English: This image cannot be read.</extracomment>
            <translation>Esta imagen no se puede leer.</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewWindow</name>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Open with the default application</source>
            <extracomment>English: Open with the default application</extracomment>
            <translation>Abrir con la aplicación predeterminada</translation>
        </message>
        <message>
            <source>Only the first megabyte is shown.</source>
            <extracomment>English: Only the first megabyte is shown.</extracomment>
            <translation>Solo se muestra el primer megabyte.</translation>
        </message>
        <message>
            <source>This PDF document cannot be read.</source>
            <extracomment>English: This PDF document cannot be read.</extracomment>
            <translation>Este documento PDF no se puede leer.</translation>
        </message>
    </context>
    <context>
        <name>ORProgressOverlay</name>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>ORReadErrorView</name>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>Aceptar</translation>
        </message>
    </context>
    <context>
        <name>ORTaskWindow</name>
        <message>
            <source>Tasks</source>
            <extracomment>English: Tasks</extracomment>
            <translation>Tareas</translation>
        </message>
        <message>
            <source>No jobs</source>
            <extracomment>English: No jobs</extracomment>
            <translation>No hay trabajos</translation>
        </message>
        <message numerus="yes">
            <source>Stop all jobs? %n job(s) have not finished yet.</source>
            <extracomment>English: Stop the job that has not finished yet? | Stop all %n jobs that have not finished yet?</extracomment>
            <translation>
                <numerusform>¿Detener el trabajo que aún no ha terminado?</numerusform>
                <numerusform>¿Detener los %n trabajos que aún no han terminado?</numerusform>
            </translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>No</translation>
        </message>
    </context>
    <context>
        <name>ORTransferText</name>
        <message>
            <source>%1 of %2</source>
            <extracomment>English: %1 of %2</extracomment>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>%1/s</source>
            <extracomment>English: %1/s</extracomment>
            <translation>%1/s</translation>
        </message>
        <message numerus="yes">
            <source>About %n second(s) left</source>
            <extracomment>English: About %n second left | About %n seconds left</extracomment>
            <translation>
                <numerusform>Queda alrededor de %n segundo</numerusform>
                <numerusform>Quedan alrededor de %n segundos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n minute(s) left</source>
            <extracomment>English: About %n minute left | About %n minutes left</extracomment>
            <translation>
                <numerusform>Queda alrededor de %n minuto</numerusform>
                <numerusform>Quedan alrededor de %n minutos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n hour(s) left</source>
            <extracomment>English: About %n hour left | About %n hours left</extracomment>
            <translation>
                <numerusform>Queda alrededor de %n hora</numerusform>
                <numerusform>Quedan alrededor de %n horas</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORUnarchiveErrorView</name>
        <message>
            <source>Ignore all errors</source>
            <extracomment>English: Skip later errors</extracomment>
            <translation>Omitir los errores siguientes</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Detener</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Continuar</translation>
        </message>
    </context>
    <context>
        <name>ORWinmailTreeModel</name>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>"%1" failed its checksum: it may be damaged.</source>
            <extracomment>English: “%1” failed its checksum: it may be damaged.</extracomment>
            <translation>«%1» no superó la comprobación de la suma de control: puede estar dañado.</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Tamaño</translation>
        </message>
    </context>
    <context>
        <name>ORWinmailViewController</name>
        <message>
            <source>Drop a winmail.dat file or a mail (.eml) here</source>
            <extracomment>English: Drop a winmail.dat file or a mail (.eml) here</extracomment>
            <translation>Suelte aquí un archivo winmail.dat o un correo (.eml)</translation>
        </message>
        <message>
            <source>Its attachments and its text are listed here, to preview or to save.</source>
            <extracomment>English: Its attachments and its text are listed here, to preview or to save.</extracomment>
            <translation>Sus adjuntos y su texto se listan aquí, para verlos o guardarlos.</translation>
        </message>
        <message>
            <source>Message</source>
            <extracomment>English: Message</extracomment>
            <translation>Mensaje</translation>
        </message>
        <message>
            <source>The message has no text.</source>
            <extracomment>English: The message has no text.</extracomment>
            <translation>El mensaje no tiene texto.</translation>
        </message>
        <message>
            <source>Message Text</source>
            <extracomment>English: Message Text</extracomment>
            <translation>Texto del mensaje</translation>
        </message>
        <message>
            <source>Show or hide the text of the message</source>
            <extracomment>English: Show or hide the text of the message</extracomment>
            <translation>Mostrar u ocultar el texto del mensaje</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Vista previa</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <extracomment>English: Preview the selected file (Space)</extracomment>
            <translation>Vista previa del archivo seleccionado (Espacio)</translation>
        </message>
        <message>
            <source>Save…</source>
            <extracomment>English: Save…</extracomment>
            <translation>Guardar…</translation>
        </message>
        <message>
            <source>Save the selected files, or the whole message when none is selected</source>
            <extracomment>English: Save the selected files, or the whole message when none is selected</extracomment>
            <translation>Guardar los archivos seleccionados, o todo el mensaje si no hay ninguno seleccionado</translation>
        </message>
        <message>
            <source>Save All…</source>
            <extracomment>English: Save All…</extracomment>
            <translation>Guardar todo…</translation>
        </message>
        <message>
            <source>Save every listed file into a folder</source>
            <extracomment>English: Save every listed file into a folder</extracomment>
            <translation>Guardar todos los archivos listados en una carpeta</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>English: Clear</extracomment>
            <translation>Vaciar</translation>
        </message>
        <message>
            <source>No private folder can be made for the files of "%1".</source>
            <extracomment>English: No private folder can be made for the files of “%1”.</extracomment>
            <translation>No se puede crear una carpeta privada para los archivos de «%1».</translation>
        </message>
        <message>
            <source>Decoding %1…</source>
            <extracomment>English: Decoding %1…</extracomment>
            <translation>Descodificando %1…</translation>
        </message>
        <message>
            <source>(no subject)</source>
            <extracomment>English: (no subject)</extracomment>
            <translation>(sin asunto)</translation>
        </message>
        <message>
            <source>From: %1 &lt;%2&gt;</source>
            <extracomment>English: From: %1 &lt;%2&gt;</extracomment>
            <translation>De: %1 &lt;%2&gt;</translation>
        </message>
        <message>
            <source>From: %1</source>
            <extracomment>English: From: %1</extracomment>
            <translation>De: %1</translation>
        </message>
        <message>
            <source>The mail "%1" holds no winmail.dat attachment.</source>
            <extracomment>English: The mail “%1” holds no winmail.dat attachment.</extracomment>
            <translation>El correo «%1» no contiene ningún adjunto winmail.dat.</translation>
        </message>
        <message>
            <source>DO NOT support the format of "%1" or FILE CORRUPTION!</source>
            <extracomment>English: “%1” is not in a supported format, or it is damaged.</extracomment>
            <translation>«%1» no está en un formato compatible, o está dañado.</translation>
        </message>
        <message>
            <source>Parts of "%1" failed their checksum; the listed files are not among them, but the message's details may be wrong.</source>
            <extracomment>English: Parts of “%1” failed their checksum; the listed files are not among them, but the message's details may be wrong.</extracomment>
            <translation>Partes de «%1» no superaron la comprobación de la suma de control; los archivos listados no están entre ellas, pero los detalles del mensaje pueden ser erróneos.</translation>
        </message>
        <message numerus="yes">
            <source>"%1" is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</source>
            <extracomment>English: “%1” is damaged: the file %2 failed its checksum and may be incomplete. It is marked in the list. | “%1” is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</extracomment>
            <translation>
                <numerusform>«%1» está dañado: el archivo %2 no superó la comprobación de la suma de control y puede estar incompleto. Está marcado en la lista.</numerusform>
                <numerusform>«%1» está dañado: %n de sus archivos no superaron la comprobación de la suma de control y pueden estar incompletos: %2. Están marcados en la lista.</numerusform>
            </translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>¿Vaciar la lista? Solo se vacía la lista: no se elimina ningún archivo del disco.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Sí</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>No</translation>
        </message>
        <message>
            <source>Winmail</source>
            <extracomment>English: Winmail</extracomment>
            <translation>Winmail</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Elija el destino</translation>
        </message>
        <message>
            <source>Save</source>
            <extracomment>English: Save</extracomment>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Saving…</source>
            <extracomment>English: Saving…</extracomment>
            <translation>Guardando…</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be saved.</source>
            <extracomment>English: %n item could not be saved. | %n items could not be saved.</extracomment>
            <translation>
                <numerusform>No se pudo guardar %n elemento.</numerusform>
                <numerusform>No se pudieron guardar %n elementos.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items could not be saved:
%1</source>
            <extracomment>English: These items could not be saved:
%1</extracomment>
            <translation>No se pudieron guardar estos elementos:
%1</translation>
        </message>
        <message>
            <source>Saved as "%1".</source>
            <extracomment>English: Saved as “%1”.</extracomment>
            <translation>Guardado como «%1».</translation>
        </message>
        <message numerus="yes">
            <source>Saved %n item(s) into "%1".</source>
            <extracomment>English: Saved %n item into “%1”. | Saved %n items into “%1”.</extracomment>
            <translation>
                <numerusform>Se guardó %n elemento en «%1».</numerusform>
                <numerusform>Se guardaron %n elementos en «%1».</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORZipRewriter</name>
        <message>
            <source>Archives split into volumes cannot be changed.</source>
            <extracomment>English: Archives split into volumes cannot be changed.</extracomment>
            <translation>No se pueden modificar archivadores divididos en volúmenes.</translation>
        </message>
        <message>
            <source>The archive is damaged: its directory cannot be read.</source>
            <extracomment>English: The archive is damaged: its directory cannot be read.</extracomment>
            <translation>El archivador está dañado: no se puede leer su directorio.</translation>
        </message>
        <message>
            <source>The archive is damaged: it ends before its directory.</source>
            <extracomment>English: The archive is damaged: it ends before its directory.</extracomment>
            <translation>El archivador está dañado: termina antes de su directorio.</translation>
        </message>
        <message>
            <source>A name is too long for a zip archive.</source>
            <extracomment>English: A name is too long for a zip archive.</extracomment>
            <translation>Un nombre es demasiado largo para un archivador zip.</translation>
        </message>
    </context>
    <context>
        <name>ORZipVolumes</name>
        <message>
            <source>The archive could not be cut into parts: its end is not that of a zip archive.</source>
            <extracomment>English: The archive could not be cut into parts: its end is not that of a zip archive.</extracomment>
            <translation>No se pudo dividir el archivador en partes: su final no es el de un archivador zip.</translation>
        </message>
        <message numerus="yes">
            <source>A zip archive can be cut into at most %n parts; choose larger parts.</source>
            <extracomment>English: A zip archive can be cut into at most %n part; choose larger parts. | A zip archive can be cut into at most %n parts; choose larger parts.</extracomment>
            <translation>
                <numerusform>Un archivador zip se puede dividir en %n parte como máximo; elija partes más grandes.</numerusform>
                <numerusform>Un archivador zip se puede dividir en %n partes como máximo; elija partes más grandes.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProgressView</name>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>WaitView</name>
        <message>
            <source>Waiting</source>
            <extracomment>English: Waiting</extracomment>
            <translation>En espera</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
</TS>
