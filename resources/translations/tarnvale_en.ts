<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>Extract</source>
            <translation>Extract</translation>
        </message>
        <message numerus="yes">
            <source>Please select the extracted destination for %n archives</source>
            <translation>
                <numerusform>Choose where to extract %n archive</numerusform>
                <numerusform>Choose where to extract %n archives</numerusform>
            </translation>
        </message>
        <message>
            <source>Please select the extracted destination for "%1"</source>
            <translation>Choose where to extract “%1”</translation>
        </message>
        <message>
            <source>Extracted “%1”</source>
            <translation>Extracted “%1”</translation>
        </message>
        <message>
            <source>The contents are in “%1”.</source>
            <translation>The contents are in “%1”.</translation>
        </message>
        <message>
            <source>“%1” was extracted incompletely</source>
            <translation>“%1” was extracted incompletely</translation>
        </message>
        <message>
            <source>Nothing was extracted.</source>
            <translation>Nothing was extracted.</translation>
        </message>
        <message>
            <source>“%1” could not be extracted</source>
            <translation>“%1” could not be extracted</translation>
        </message>
        <message>
            <source>Select archives to extract</source>
            <translation>Select archives to extract</translation>
        </message>
        <message numerus="yes">
            <source>Extracted “%1”, %n entries missing</source>
            <translation>
                <numerusform>Extracted “%1”, %n entry missing</numerusform>
                <numerusform>Extracted “%1”, %n entries missing</numerusform>
            </translation>
        </message>
        <message>
            <source>Select archives to test</source>
            <translation>Select archives to test</translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Test</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>“%1” is intact</source>
            <translation>“%1” is intact</translation>
        </message>
        <message>
            <source>“%1” failed the test</source>
            <translation>“%1” failed the test</translation>
        </message>
    </context>
    <context>
        <name>CustomePanel</name>
        <message>
            <source>Archives</source>
            <translation>Archives</translation>
        </message>
    </context>
    <context>
        <name>DDDatDropView</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <translation>Only one archive at a time can be opened here.</translation>
        </message>
        <message>
            <source>Only winmail.dat files and mail files (.eml) can be opened here.</source>
            <translation>Only winmail.dat files and mail files (.eml) can be opened here.</translation>
        </message>
    </context>
    <context>
        <name>OR7zWriter</name>
        <message>
            <source>7-Zip ended with status %1.</source>
            <translation>7-Zip ended with status %1.</translation>
        </message>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <translation>The 7-Zip program (7zz) is not installed.</translation>
        </message>
        <message>
            <source>A password cannot hold a line break.</source>
            <translation>A password cannot hold a line break.</translation>
        </message>
        <message>
            <source>7-Zip stopped unexpectedly.</source>
            <translation>7-Zip stopped unexpectedly.</translation>
        </message>
    </context>
    <context>
        <name>ORAlert</name>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveCheck</name>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <translation>The 7-Zip program (7zz) is not installed.</translation>
        </message>
        <message>
            <source>The archive cannot be listed again.</source>
            <translation>The archive cannot be listed again.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveContentsViewController</name>
        <message>
            <source>Extract</source>
            <translation>Extract</translation>
        </message>
        <message>
            <source>Extract the whole archive</source>
            <translation>Extract the whole archive</translation>
        </message>
        <message>
            <source>Extract selected</source>
            <translation>Extract selected</translation>
        </message>
        <message>
            <source>Extract the selected items</source>
            <translation>Extract the selected items</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <translation>Preview the selected file (Space)</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>Search by name</source>
            <translation>Search by name</translation>
        </message>
        <message>
            <source>?</source>
            <translation>?</translation>
        </message>
        <message>
            <source>How to use the browser</source>
            <translation>How to use the browser</translation>
        </message>
        <message>
            <source>The encoding of the file names in this archive is not known. Choose the one in which they read right:</source>
            <translation>The encoding of the file names in this archive is not known. Choose the one in which they read right:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>List</source>
            <translation>List</translation>
        </message>
        <message>
            <source>This archive is encrypted. Password:</source>
            <translation>This archive is encrypted. Password:</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Drop an archive here to see what it holds</source>
            <translation>Drop an archive here to see what it holds</translation>
        </message>
        <message>
            <source>Reading the archive…</source>
            <translation>Reading the archive…</translation>
        </message>
        <message>
            <source>DO NOT support quicklook this archive, please close 'Preview an archive's file list without extraction' in Preferences Panel to extract directly</source>
            <translation>This archive cannot be shown before it is extracted. Turn off “List an opened archive’s contents instead of extracting it” in Preferences to extract it directly.</translation>
        </message>
        <message>
            <source>Checking the password…</source>
            <translation>Checking the password…</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <translation>Clear the list? Only the list is emptied: no file is deleted from the disk.</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <translation>Choose the destination</translation>
        </message>
        <message>
            <source>Extract...</source>
            <translation>Extracting…</translation>
        </message>
        <message>
            <source>These items could not be written:
%1</source>
            <translation>These items could not be written:
%1</translation>
        </message>
        <message>
            <source>Preparing the files…</source>
            <translation>Preparing the files…</translation>
        </message>
        <message>
            <source>Opening…</source>
            <translation>Opening…</translation>
        </message>
        <message>
            <source>This file is too large to preview.</source>
            <translation>This file is too large to preview.</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Preferences</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>Open Archive…</source>
            <translation>Open Archive…</translation>
        </message>
        <message>
            <source>Drop an archive here to extract it at once, or open one to see what it holds</source>
            <translation>Drop an archive here to extract it at once, or open one to see what it holds</translation>
        </message>
        <message>
            <source>Wrong password, try again</source>
            <translation>Wrong password, try again.</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <translation>Select an archive to browse</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Drop an archive on this pane to see what it holds without extracting it: "List an opened archive's contents instead of extracting it" is on in Preferences.</source>
            <translation>Drop an archive on this pane to see what it holds without extracting it: “List an opened archive’s contents instead of extracting it” is on in Preferences.</translation>
        </message>
        <message>
            <source>An archive dropped on this pane is extracted at once, to the destination of the settings: "List an opened archive's contents instead of extracting it" is off in Preferences. Open Archive… shows what an archive holds without extracting it.</source>
            <translation>An archive dropped on this pane is extracted at once, to the destination of the settings: “List an opened archive’s contents instead of extracting it” is off in Preferences. Open Archive… shows what an archive holds without extracting it.</translation>
        </message>
        <message>
            <source>• Extract writes the whole archive to the destination of the settings.
• Extract selected writes only the selected files and folders.
• Double-click a file (or press Return) to open it with its application.
• Select a file and press Space (or Preview) to look at it.
• Drag files or folders out of the list into a file manager to copy them.
• Type in the search field to show only names that contain the text.</source>
            <translation>• Extract writes the whole archive to the destination of the settings.
• Extract selected writes only the selected files and folders.
• Double-click a file (or press Return) to open it with its application.
• Select a file and press Space (or Preview) to look at it.
• Drag files or folders out of the list into a file manager to copy them.
• Type in the search field to show only names that contain the text.</translation>
        </message>
        <message>
            <source>Extracting the whole archive: the task window shows the job.</source>
            <translation>Extracting the whole archive: the task window shows the job.</translation>
        </message>
        <message>
            <source>Nothing to extract: the selected folders hold no files.</source>
            <translation>Nothing to extract: the selected folders hold no files.</translation>
        </message>
        <message numerus="yes">
            <source>Extracting %n file(s): the task window shows the job.</source>
            <translation>
                <numerusform>Extracting %n file: the task window shows the job.</numerusform>
                <numerusform>Extracting %n files: the task window shows the job.</numerusform>
            </translation>
        </message>
        <message>
            <source>The extraction was cancelled; what was written stays in "%1".</source>
            <translation>The extraction was cancelled; what was written stays in “%1”.</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be written.</source>
            <translation>
                <numerusform>%n item could not be written.</numerusform>
                <numerusform>%n items could not be written.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Extracted %n item(s) into "%1".</source>
            <translation>
                <numerusform>Extracted %n item into “%1”.</numerusform>
                <numerusform>Extracted %n items into “%1”.</numerusform>
            </translation>
        </message>
        <message>
            <source>Extracted from "%1"</source>
            <translation>Extracted from “%1”</translation>
        </message>
        <message numerus="yes">
            <source>%n entries, %1 in all</source>
            <translation>
                <numerusform>%n entry, %1 in all</numerusform>
                <numerusform>%n entries, %1 in all</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n entries read</source>
            <translation>
                <numerusform>%n entry read</numerusform>
                <numerusform>%n entries read</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items written</source>
            <translation>
                <numerusform>%n item written</numerusform>
                <numerusform>%n items written</numerusform>
            </translation>
        </message>
        <message>
            <source>Test</source>
            <translation>Test</translation>
        </message>
        <message>
            <source>Check every file of the archive without extracting it</source>
            <translation>Check every file of the archive without extracting it</translation>
        </message>
        <message>
            <source>Testing "%1" in the task window.</source>
            <translation>Testing “%1” in the task window.</translation>
        </message>
        <message>
            <source>Add…</source>
            <translation>Add…</translation>
        </message>
        <message>
            <source>Add files and folders to the archive (into the selected folder)</source>
            <translation>Add files and folders to the archive (into the selected folder)</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <translation>New Folder…</translation>
        </message>
        <message>
            <source>Make a new folder in the archive</source>
            <translation>Make a new folder in the archive</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Rename…</translation>
        </message>
        <message>
            <source>Rename the selected item (F2)</source>
            <translation>Rename the selected item (F2)</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Delete the selected items from the archive (Delete)</source>
            <translation>Delete the selected items from the archive (Delete)</translation>
        </message>
        <message>
            <source>Ignore</source>
            <translation>Ignore</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Update</translation>
        </message>
        <message>
            <source>The archive was not changed.</source>
            <translation>The archive was not changed.</translation>
        </message>
        <message>
            <source>No archive is shown.</source>
            <translation>No archive is shown.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written, so the archive cannot be changed.</source>
            <translation>The folder that holds the archive cannot be written, so the archive cannot be changed.</translation>
        </message>
        <message>
            <source>The archive is read-only, so it cannot be changed.</source>
            <translation>The archive is read-only, so it cannot be changed.</translation>
        </message>
        <message numerus="yes">
            <source>… and %n more</source>
            <translation>
                <numerusform>… and %n more</numerusform>
                <numerusform>… and %n more</numerusform>
            </translation>
        </message>
        <message>
            <source>Select files and folders to add to the archive</source>
            <translation>Select files and folders to add to the archive</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>“%1” holds the archive itself and cannot be added to it.</source>
            <translation>“%1” holds the archive itself and cannot be added to it.</translation>
        </message>
        <message>
            <source>“%1” cannot be added: an item of that name and another kind is already there.</source>
            <translation>“%1” cannot be added: an item of that name and another kind is already there.</translation>
        </message>
        <message numerus="yes">
            <source>Added %n item(s) to “%1”.</source>
            <translation>
                <numerusform>Added %n item to “%1”.</numerusform>
                <numerusform>Added %n items to “%1”.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items are already in “%1”; what is added takes their place:
%2</source>
            <translation>These items are already in “%1”; what is added takes their place:
%2</translation>
        </message>
        <message>
            <source>Replace</source>
            <translation>Replace</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>New Folder</translation>
        </message>
        <message>
            <source>New Folder %1</source>
            <translation>New Folder %1</translation>
        </message>
        <message>
            <source>Name of the new folder:</source>
            <translation>Name of the new folder:</translation>
        </message>
        <message>
            <source>A folder's name cannot be empty, “.” or “..”, or hold “/”.</source>
            <translation>A folder's name cannot be empty, “.” or “..”, or hold “/”.</translation>
        </message>
        <message>
            <source>An item named “%1” is already there.</source>
            <translation>An item named “%1” is already there.</translation>
        </message>
        <message>
            <source>Made the folder “%1”.</source>
            <translation>Made the folder “%1”.</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>New name of “%1”:</source>
            <translation>New name of “%1”:</translation>
        </message>
        <message>
            <source>A name cannot be empty, “.” or “..”, or hold “/”.</source>
            <translation>A name cannot be empty, “.” or “..”, or hold “/”.</translation>
        </message>
        <message>
            <source>Renamed “%1” to “%2”.</source>
            <translation>Renamed “%1” to “%2”.</translation>
        </message>
        <message>
            <source> (folder, with all it holds)</source>
            <translation> (folder, with all it holds)</translation>
        </message>
        <message>
            <source>Deleting these items would leave the archive empty; to remove everything, delete the archive file.</source>
            <translation>Deleting these items would leave the archive empty; to remove everything, delete the archive file.</translation>
        </message>
        <message>
            <source>Delete “%1” from “%2”? This cannot be undone.</source>
            <translation>Delete “%1” from “%2”? This cannot be undone.</translation>
        </message>
        <message numerus="yes">
            <source>Delete these %n items from “%1”? This cannot be undone.
%2</source>
            <translation>
                <numerusform>Delete this item from “%1”? This cannot be undone.
%2</numerusform>
                <numerusform>Delete these %n items from “%1”? This cannot be undone.
%2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Deleted %n item(s).</source>
            <translation>
                <numerusform>Deleted %n item.</numerusform>
                <numerusform>Deleted %n items.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive's password is needed to change it:</source>
            <translation>The archive's password is needed to change it:</translation>
        </message>
        <message>
            <source>Writing the changed archive…</source>
            <translation>Writing the changed archive…</translation>
        </message>
        <message>
            <source>The change was cancelled; “%1” is as it was.</source>
            <translation>The change was cancelled; “%1” is as it was.</translation>
        </message>
        <message>
            <source>“%1” was not changed: %2</source>
            <translation>“%1” was not changed: %2</translation>
        </message>
        <message>
            <source>“%1” was not changed: “%2” could not be read: %3</source>
            <translation>“%1” was not changed: “%2” could not be read: %3</translation>
        </message>
        <message>
            <source>“%1” was not changed.</source>
            <translation>“%1” was not changed.</translation>
        </message>
        <message>
            <source>Checking the changed archive…</source>
            <translation>Checking the changed archive…</translation>
        </message>
        <message>
            <source>Replacing the archive…</source>
            <translation>Replacing the archive…</translation>
        </message>
        <message>
            <source>“%1” was changed in another program. Update it in “%2”?</source>
            <translation>“%1” was changed in another program. Update it in “%2”?</translation>
        </message>
        <message>
            <source>Updated “%1” in the archive.</source>
            <translation>Updated “%1” in the archive.</translation>
        </message>
        <message>
            <source>Properties</source>
            <translation>Properties</translation>
        </message>
        <message>
            <source>Show the archive's format, sizes, comment and checksum</source>
            <translation>Show the archive's format, sizes, comment and checksum</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveDrop</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <translation>Only one archive at a time can be opened here.</translation>
        </message>
        <message>
            <source>This file is not an archive that Tarnvale can open.</source>
            <translation>This file is not an archive that Tarnvale can open.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveEditor</name>
        <message>
            <source>The archive is no longer there.</source>
            <translation>The archive is no longer there.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written.</source>
            <translation>The folder that holds the archive cannot be written.</translation>
        </message>
        <message>
            <source>Archives of this kind cannot be changed by Tarnvale.</source>
            <translation>Archives of this kind cannot be changed by Tarnvale.</translation>
        </message>
        <message>
            <source>The changed archive does not read back intact: %1</source>
            <translation>The changed archive does not read back intact: %1</translation>
        </message>
        <message>
            <source>The changed archive does not hold the entries it should.</source>
            <translation>The changed archive does not hold the entries it should.</translation>
        </message>
        <message>
            <source>The archive was changed by another program meanwhile.</source>
            <translation>The archive was changed by another program meanwhile.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveError</name>
        <message>
            <source>No error.</source>
            <translation>No error.</translation>
        </message>
        <message>
            <source>An unknown error occurred.</source>
            <translation>An unknown error occurred.</translation>
        </message>
        <message>
            <source>The archive file could not be opened or read.</source>
            <translation>The archive file could not be opened or read.</translation>
        </message>
        <message>
            <source>The file is not an archive of a supported format.</source>
            <translation>The file is not an archive of a supported format.</translation>
        </message>
        <message>
            <source>The archive is damaged or incomplete.</source>
            <translation>The archive is damaged or incomplete.</translation>
        </message>
        <message>
            <source>The archive format is not supported.</source>
            <translation>The archive format is not supported.</translation>
        </message>
        <message>
            <source>The compression method is not supported.</source>
            <translation>The compression method is not supported.</translation>
        </message>
        <message>
            <source>The file is encrypted and needs a password.</source>
            <translation>The file is encrypted and needs a password.</translation>
        </message>
        <message>
            <source>The password is wrong.</source>
            <translation>The password is wrong.</translation>
        </message>
        <message>
            <source>A volume of the archive is missing.</source>
            <translation>A volume of the archive is missing.</translation>
        </message>
        <message>
            <source>The file could not be written.</source>
            <translation>The file could not be written.</translation>
        </message>
        <message>
            <source>There is not enough free space in the destination folder.</source>
            <translation>There is not enough free space in the destination folder.</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <translation>Permission denied.</translation>
        </message>
        <message>
            <source>Stopped by the user.</source>
            <translation>Stopped by the user.</translation>
        </message>
        <message>
            <source>The item's name or link leads outside the destination folder.</source>
            <translation>The item's name or link leads outside the destination folder.</translation>
        </message>
        <message>
            <source>Device files, pipes and sockets are not extracted.</source>
            <translation>Device files, pipes and sockets are not extracted.</translation>
        </message>
        <message>
            <source>The file name is too long.</source>
            <translation>The file name is too long.</translation>
        </message>
        <message>
            <source>There is not enough memory.</source>
            <translation>There is not enough memory.</translation>
        </message>
        <message>
            <source>The item is encrypted with a method that Tarnvale cannot decrypt.</source>
            <translation>The item is encrypted with a method that Tarnvale cannot decrypt.</translation>
        </message>
        <message>
            <source>An item with the same name already exists.</source>
            <translation>An item with the same name already exists.</translation>
        </message>
        <message>
            <source>The file that the link refers to was not extracted.</source>
            <translation>The file that the link refers to was not extracted.</translation>
        </message>
        <message>
            <source>This archive needs a program that is not installed.</source>
            <translation>This archive needs a program that is not installed.</translation>
        </message>
        <message>
            <source>This version of the archive format is not supported.</source>
            <translation>This version of the archive format is not supported.</translation>
        </message>
        <message>
            <source>The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</source>
            <translation>The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</translation>
        </message>
        <message>
            <source>this StuffIt X archive cannot be read: the format is not publicly documented</source>
            <translation>This StuffIt X archive cannot be read: the format is not publicly documented.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveManageController</name>
        <message>
            <source>DO NOT support unarchive the archive "%1" due to the format error.</source>
            <translation>“%1” cannot be extracted: it is not an archive, or its format is not supported.</translation>
        </message>
        <message>
            <source>ERROR happened while reading the contents of the file "%1": %2</source>
            <translation>Could not read the contents of “%1”. %2</translation>
        </message>
        <message>
            <source>ERROR happened while extracting the contents of the file "%1": %2</source>
            <translation>Could not extract “%1”. %2</translation>
        </message>
        <message>
            <source>The file "%1" in the archive "%2" has grown to %3, more than the %4 that the archive could plausibly hold. It may be meant to fill the disk.</source>
            <translation>“%1” in “%2” has grown to %3, more than the %4 that its archive could plausibly hold. It may be meant to fill the disk. Keep going?</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from the archive "%2":
%3</source>
            <translation>Could not extract “%1” from “%2”.
%3</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from archive "%2": %3</source>
            <translation>Could not extract “%1” from “%2”. %3</translation>
        </message>
        <message>
            <source>The extracted items could not be moved to "%1". They were kept in "%2".</source>
            <translation>The extracted items could not be moved to “%1”. They were kept in “%2”.</translation>
        </message>
        <message>
            <source>"%1" could not be found.</source>
            <translation>“%1” could not be found.</translation>
        </message>
        <message>
            <source>"%1" needs a password.</source>
            <translation>“%1” needs a password.</translation>
        </message>
        <message numerus="yes">
            <source>and %n more</source>
            <translation>
                <numerusform>and %n more</numerusform>
                <numerusform>and %n more</numerusform>
            </translation>
        </message>
        <message>
            <source>"%1" is missing.</source>
            <translation>“%1” is missing.</translation>
        </message>
        <message>
            <source>The destination folder "%1" does not exist.</source>
            <translation>The destination folder “%1” does not exist.</translation>
        </message>
        <message>
            <source>This archive needs the program "%1" (package %2), which is not installed.</source>
            <translation>This archive needs the program “%1” (package %2), which is not installed.</translation>
        </message>
        <message numerus="yes">
            <source>%n entries are missing: %1.</source>
            <translation>
                <numerusform>%n entry is missing: %1.</numerusform>
                <numerusform>%n entries are missing: %1.</numerusform>
            </translation>
        </message>
        <message>
            <source>"%1" could not be read to its end, so what was extracted into "%2" is incomplete.</source>
            <translation>“%1” could not be read to its end, so what was extracted into “%2” is incomplete.</translation>
        </message>
        <message>
            <source>The contents are in "%1".</source>
            <translation>The contents are in “%1”.</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message numerus="yes">
            <source>All %Ln files are intact</source>
            <translation>
                <numerusform>The one file is intact</numerusform>
                <numerusform>All %Ln files are intact</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files are damaged: %1.</source>
            <translation>
                <numerusform>%Ln file is damaged: %1.</numerusform>
                <numerusform>%Ln files are damaged: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files could not be checked: %1.</source>
            <translation>
                <numerusform>%Ln file could not be checked: %1.</numerusform>
                <numerusform>%Ln files could not be checked: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The other %Ln files are intact.</source>
            <translation>
                <numerusform>The other file is intact.</numerusform>
                <numerusform>The other %Ln files are intact.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive could not be tested: %1</source>
            <translation>The archive could not be tested. %1</translation>
        </message>
        <message>
            <source>The archive could not be read to its end: %1</source>
            <translation>The archive could not be read to its end. %1</translation>
        </message>
    </context>
    <context>
        <name>ORArchivePropertiesWindow</name>
        <message>
            <source>Properties</source>
            <translation>Properties</translation>
        </message>
        <message>
            <source>Archive:</source>
            <translation>Archive:</translation>
        </message>
        <message>
            <source>Format:</source>
            <translation>Format:</translation>
        </message>
        <message>
            <source>Methods:</source>
            <translation>Methods:</translation>
        </message>
        <message>
            <source>Volumes:</source>
            <translation>Volumes:</translation>
        </message>
        <message>
            <source>Size on disk:</source>
            <translation>Size on disk:</translation>
        </message>
        <message>
            <source>Unpacked size:</source>
            <translation>Unpacked size:</translation>
        </message>
        <message>
            <source>Contents:</source>
            <translation>Contents:</translation>
        </message>
        <message>
            <source>Encrypted:</source>
            <translation>Encrypted:</translation>
        </message>
        <message>
            <source>Created by:</source>
            <translation>Created by:</translation>
        </message>
        <message>
            <source>Comment:</source>
            <translation>Comment:</translation>
        </message>
        <message>
            <source>SHA-256:</source>
            <translation>SHA-256:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Properties of "%1"</source>
            <translation>Properties of “%1”</translation>
        </message>
        <message>
            <source>Reading…</source>
            <translation>Reading…</translation>
        </message>
        <message>
            <source>Waiting…</source>
            <translation>Waiting…</translation>
        </message>
        <message numerus="yes">
            <source>%Ln files</source>
            <translation>
                <numerusform>%Ln file</numerusform>
                <numerusform>%Ln files</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln folders</source>
            <translation>
                <numerusform>%Ln folder</numerusform>
                <numerusform>%Ln folders</numerusform>
            </translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <source>(compressed to %1 %)</source>
            <translation>(compressed to %1 %)</translation>
        </message>
        <message>
            <source>Yes, the names too</source>
            <translation>Yes, the names too</translation>
        </message>
        <message numerus="yes">
            <source>Yes, %Ln files, but not the names</source>
            <translation>
                <numerusform>Yes, %Ln file, but not the names</numerusform>
                <numerusform>Yes, %Ln files, but not the names</numerusform>
            </translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Not recorded</source>
            <translation>Not recorded</translation>
        </message>
        <message numerus="yes">
            <source>%Ln volumes: %1</source>
            <translation>
                <numerusform>%Ln volume: %1</numerusform>
                <numerusform>%Ln volumes: %1</numerusform>
            </translation>
        </message>
        <message>
            <source>One file</source>
            <translation>One file</translation>
        </message>
        <message>
            <source>None</source>
            <translation>None</translation>
        </message>
        <message>
            <source>Computing…</source>
            <translation>Computing…</translation>
        </message>
        <message>
            <source>Stopped</source>
            <translation>Stopped</translation>
        </message>
        <message>
            <source>The file could not be read.</source>
            <translation>The file could not be read.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTaskView</name>
        <message numerus="yes">
            <source>%1 (+%n more)</source>
            <translation>
                <numerusform>%1 and %n more volume</numerusform>
                <numerusform>%1 and %n more volumes</numerusform>
            </translation>
        </message>
        <message>
            <source>Preparing to extract "%1"</source>
            <translation>Preparing to extract “%1”…</translation>
        </message>
        <message>
            <source>Extracting "%1"</source>
            <translation>Extracting “%1”</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
        <message>
            <source>Keep going</source>
            <translation>Keep going</translation>
        </message>
        <message>
            <source>Enter a PASSWORD to open the archive "%1".</source>
            <translation>Enter the password for “%1”</translation>
        </message>
        <message>
            <source>Choose the encoding of the file names in the archive "%1":</source>
            <translation>Choose how the file names in “%1” are encoded:</translation>
        </message>
        <message>
            <source>Preparing to test "%1"</source>
            <translation>Preparing to test “%1”…</translation>
        </message>
        <message>
            <source>Testing "%1"</source>
            <translation>Testing “%1”</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTreeModel</name>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>Modified</source>
            <translation>Modified</translation>
        </message>
    </context>
    <context>
        <name>ORBaseViewCter</name>
        <message>
            <source>Opened "%1".</source>
            <translation>Opened “%1”.</translation>
        </message>
        <message>
            <source>No application is set up to open "%1".</source>
            <translation>No application is set up to open “%1”.</translation>
        </message>
        <message>
            <source>No application is set up to open "%1" (%2).</source>
            <translation>No application is set up to open “%1” (%2).</translation>
        </message>
    </context>
    <context>
        <name>ORCompressionJob</name>
        <message>
            <source>There is nothing to compress.</source>
            <translation>There is nothing to compress.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be written.</source>
            <translation>Archives of the kind “%1” cannot be written.</translation>
        </message>
        <message>
            <source>The archive “%1” could not be written: %2</source>
            <translation>The archive “%1” could not be written: %2</translation>
        </message>
        <message>
            <source>“%1” could not be compressed: %2</source>
            <translation>“%1” could not be compressed: %2</translation>
        </message>
        <message>
            <source>There is nothing to compress: every item is among the names left out.</source>
            <translation>There is nothing to compress: every item is among the names left out.</translation>
        </message>
        <message>
            <source>Volumes must hold at least 64 KB.</source>
            <translation>Volumes must hold at least 64 KB.</translation>
        </message>
    </context>
    <context>
        <name>ORDBusService</name>
        <message>
            <source>“%1” is not an absolute path.</source>
            <translation>“%1” is not an absolute path.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot list archives yet.</source>
            <translation>This version of Tarnvale cannot list archives yet.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot compress files yet.</source>
            <translation>This version of Tarnvale cannot compress files yet.</translation>
        </message>
    </context>
    <context>
        <name>OREncodePopButton</name>
        <message>
            <source>AUTO Dectect</source>
            <translation>Detect automatically</translation>
        </message>
        <message>
            <source>Default encoding</source>
            <translation>Default encoding</translation>
        </message>
    </context>
    <context>
        <name>OREncodeView</name>
        <message>
            <source>Choose the encoding of the file names in this archive:</source>
            <translation>Choose how the file names in this archive are encoded:</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
    </context>
    <context>
        <name>ORExtractionProgress</name>
        <message numerus="yes">
            <source>%n second(s) left</source>
            <translation>
                <numerusform>%n second left</numerusform>
                <numerusform>%n seconds left</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) left</source>
            <translation>
                <numerusform>%n minute left</numerusform>
                <numerusform>%n minutes left</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 h %2 min left</source>
            <translation>%1 h %2 min left</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <translation>%1 of %2</translation>
        </message>
        <message>
            <source>%1 (%2%)</source>
            <translation>%1 (%2%)</translation>
        </message>
        <message>
            <source>%1%</source>
            <translation>%1%</translation>
        </message>
        <message>
            <source>%1/s</source>
            <translation>%1/s</translation>
        </message>
        <message>
            <source>, </source>
            <translation>, </translation>
        </message>
    </context>
    <context>
        <name>ORFastZipWriter</name>
        <message>
            <source>The file changed while it was being read.</source>
            <translation>The file changed while it was being read.</translation>
        </message>
    </context>
    <context>
        <name>ORFormatTable</name>
        <message>
            <source>Tarnvale cannot change archives of this kind.</source>
            <translation>Tarnvale cannot change archives of this kind.</translation>
        </message>
        <message>
            <source>Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</source>
            <translation>Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</translation>
        </message>
    </context>
    <context>
        <name>ORLibarchiveWriter</name>
        <message>
            <source>The file changed while it was being read.</source>
            <translation>The file changed while it was being read.</translation>
        </message>
        <message>
            <source>It is a hard link to “%1”, which would be gone.</source>
            <translation>It is a hard link to “%1”, which would be gone.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be changed.</source>
            <translation>Archives of the kind “%1” cannot be changed.</translation>
        </message>
    </context>
    <context>
        <name>ORMainMenu</name>
        <message>
            <source>&amp;Open Archive…</source>
            <translation>&amp;Open Archive…</translation>
        </message>
        <message>
            <source>Extract &amp;Here…</source>
            <translation>Extract &amp;Here…</translation>
        </message>
        <message>
            <source>Ctrl+E</source>
            <translation>Ctrl+E</translation>
        </message>
        <message>
            <source>Extract to &amp;Desktop…</source>
            <translation>Extract to &amp;Desktop…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+D</source>
            <translation>Ctrl+Shift+D</translation>
        </message>
        <message>
            <source>Extract &amp;to…</source>
            <translation>Extract &amp;to…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+E</source>
            <translation>Ctrl+Shift+E</translation>
        </message>
        <message>
            <source>&amp;Compress…</source>
            <translation>&amp;Compress…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+C</source>
            <translation>Ctrl+Shift+C</translation>
        </message>
        <message>
            <source>Open &amp;Winmail…</source>
            <translation>Open &amp;Winmail…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+O</source>
            <translation>Ctrl+Shift+O</translation>
        </message>
        <message>
            <source>&amp;Preferences…</source>
            <translation>&amp;Preferences…</translation>
        </message>
        <message>
            <source>Ctrl+,</source>
            <translation>Ctrl+,</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <translation>&amp;Quit</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <translation>Select &amp;All</translation>
        </message>
        <message>
            <source>&amp;Extract</source>
            <translation>&amp;Extract</translation>
        </message>
        <message>
            <source>&amp;Compress</source>
            <translation>&amp;Compress</translation>
        </message>
        <message>
            <source>&amp;Winmail</source>
            <translation>&amp;Winmail</translation>
        </message>
        <message>
            <source>&amp;Task Window</source>
            <translation>&amp;Task Window</translation>
        </message>
        <message>
            <source>Ctrl+T</source>
            <translation>Ctrl+T</translation>
        </message>
        <message>
            <source>&amp;Main Window</source>
            <translation>&amp;Main Window</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>&amp;How to Use</source>
            <translation>&amp;How to Use</translation>
        </message>
        <message>
            <source>&amp;About Tarnvale</source>
            <translation>&amp;About Tarnvale</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <translation>&amp;File</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <translation>&amp;Edit</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;View</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <translation>&amp;Window</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Help</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <translation>Select an archive to browse</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Select a winmail.dat file or a mail</source>
            <translation>Select a winmail.dat file or a mail</translation>
        </message>
        <message>
            <source>How to Use Tarnvale</source>
            <translation>How to Use Tarnvale</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</source>
            <translation>&lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Qt %1</source>
            <translation>Qt %1</translation>
        </message>
        <message>
            <source>7-Zip: not installed</source>
            <translation>7-Zip: not installed</translation>
        </message>
        <message>
            <source>About Tarnvale</source>
            <translation>About Tarnvale</translation>
        </message>
        <message>
            <source>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</source>
            <translation>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <translation>Select files and folders to compress</translation>
        </message>
        <message>
            <source>Te&amp;st Archive…</source>
            <translation>Te&amp;st Archive…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+T</source>
            <translation>Ctrl+Shift+T</translation>
        </message>
    </context>
    <context>
        <name>ORMainWinController</name>
        <message>
            <source>Functions</source>
            <translation>Functions</translation>
        </message>
    </context>
    <context>
        <name>ORNotifier</name>
        <message>
            <source>Open folder</source>
            <translation>Open folder</translation>
        </message>
        <message>
            <source>Tarnvale</source>
            <translation>Tarnvale</translation>
        </message>
    </context>
    <context>
        <name>ORPackFilesModel</name>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Size</translation>
        </message>
    </context>
    <context>
        <name>ORPackViewController</name>
        <message>
            <source>Are you sure to remove all files?</source>
            <translation>Clear the list? Only the list is emptied: no file is deleted from the disk.</translation>
        </message>
        <message>
            <source>Please drag files and folers here!</source>
            <translation>There is nothing to compress yet: drop files and folders here, or add them with Add…</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <translation>Choose the destination</translation>
        </message>
        <message>
            <source>Drop files and folders here to compress them</source>
            <translation>Drop files and folders here to compress them</translation>
        </message>
        <message>
            <source>Kind:</source>
            <translation>Kind:</translation>
        </message>
        <message>
            <source>Archive name:</source>
            <translation>Archive name:</translation>
        </message>
        <message>
            <source>Each folder gets its own archive, and the files one together.</source>
            <translation>Each folder gets its own archive, and the files one together.</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>No password</source>
            <translation>No password</translation>
        </message>
        <message>
            <source>Show password</source>
            <translation>Show password</translation>
        </message>
        <message>
            <source>Confirm:</source>
            <translation>Confirm:</translation>
        </message>
        <message>
            <source>Show in folder</source>
            <translation>Show in folder</translation>
        </message>
        <message>
            <source>Clear list</source>
            <translation>Clear list</translation>
        </message>
        <message>
            <source>Compress…</source>
            <translation>Compress…</translation>
        </message>
        <message>
            <source>The passwords do not match.</source>
            <translation>The passwords do not match.</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Compress</source>
            <translation>Compress</translation>
        </message>
        <message>
            <source>Compressing…</source>
            <translation>Compressing…</translation>
        </message>
        <message>
            <source>Compressed into “%1”.</source>
            <translation>Compressed into “%1”.</translation>
        </message>
        <message>
            <source>Compressed into %1.</source>
            <translation>Compressed into %1.</translation>
        </message>
        <message>
            <source>Compression finished</source>
            <translation>Compression finished</translation>
        </message>
        <message>
            <source>Add Files or Folders…</source>
            <translation>Add Files or Folders…</translation>
        </message>
        <message>
            <source>Add…</source>
            <translation>Add…</translation>
        </message>
        <message>
            <source>Add files and folders to the list</source>
            <translation>Add files and folders to the list</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <translation>Select files and folders to compress</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Compression:</source>
            <translation>Compression:</translation>
        </message>
        <message>
            <source>Store keeps the files as they are; Best makes the smallest archive and takes longest</source>
            <translation>Store keeps the files as they are; Best makes the smallest archive and takes longest</translation>
        </message>
        <message>
            <source>Solid archive</source>
            <translation>Solid archive</translation>
        </message>
        <message>
            <source>Compresses the files as one block: a smaller archive, but taking out a single file takes longer</source>
            <translation>Compresses the files as one block: a smaller archive, but taking out a single file takes longer</translation>
        </message>
        <message>
            <source>Split into volumes of</source>
            <translation>Split into volumes of</translation>
        </message>
        <message>
            <source> MB</source>
            <translation> MB</translation>
        </message>
        <message>
            <source>Tarnvale and 7-Zip open the set from any volume.</source>
            <translation>Tarnvale and 7-Zip open the set from any volume.</translation>
        </message>
        <message>
            <source>Leave out files named</source>
            <translation>Leave out files named</translation>
        </message>
        <message>
            <source>Names separated by commas, left out at any depth; * stands for any characters and ? for one</source>
            <translation>Names separated by commas, left out at any depth; * stands for any characters and ? for one</translation>
        </message>
        <message>
            <source>Encrypt file names</source>
            <translation>Encrypt file names</translation>
        </message>
        <message>
            <source>Without the password, not even the names of the files can be read</source>
            <translation>Without the password, not even the names of the files can be read</translation>
        </message>
        <message>
            <source>Store</source>
            <translation>Store</translation>
        </message>
        <message>
            <source>Fast</source>
            <translation>Fast</translation>
        </message>
        <message>
            <source>Normal</source>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Best</source>
            <translation>Best</translation>
        </message>
        <message numerus="yes">
            <source>Compressed into %n files, “%1” to “%2”.</source>
            <translation>
                <numerusform>Compressed into %n file, “%1” to “%2”.</numerusform>
                <numerusform>Compressed into %n files, “%1” to “%2”.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORPasswordView</name>
        <message>
            <source>Wrong password, try again</source>
            <translation>Wrong password, try again.</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
        <message>
            <source>Apply to all archives</source>
            <translation>Use it for every archive of this batch</translation>
        </message>
        <message>
            <source>Password encoding:</source>
            <translation>Password encoding:</translation>
        </message>
    </context>
    <context>
        <name>ORPrefsWindow</name>
        <message>
            <source>Preferences</source>
            <translation>Preferences</translation>
        </message>
        <message>
            <source>Where opened archives are extracted</source>
            <translation>Where opened archives are extracted</translation>
        </message>
        <message>
            <source>Next to the archive</source>
            <translation>Next to the archive</translation>
        </message>
        <message>
            <source>Into this folder:</source>
            <translation>Into this folder:</translation>
        </message>
        <message>
            <source>Choose…</source>
            <translation>Choose…</translation>
        </message>
        <message>
            <source>Ask each time</source>
            <translation>Ask each time</translation>
        </message>
        <message>
            <source>Extracted items</source>
            <translation>Extracted items</translation>
        </message>
        <message>
            <source>Create a folder:</source>
            <translation>Create a folder:</translation>
        </message>
        <message>
            <source>Give a created folder the archive's modification date</source>
            <translation>Give a created folder the archive's modification date</translation>
        </message>
        <message>
            <source>Change the date of a single item extracted without a folder</source>
            <translation>Change the date of a single item extracted without a folder</translation>
        </message>
        <message>
            <source>Move the archive to the Trash after an extraction without errors</source>
            <translation>Move the archive to the Trash after an extraction without errors</translation>
        </message>
        <message>
            <source>Show the extracted items in the file manager</source>
            <translation>Show the extracted items in the file manager</translation>
        </message>
        <message>
            <source>File names in archives</source>
            <translation>File names in archives</translation>
        </message>
        <message>
            <source>Encoding:</source>
            <translation>Encoding:</translation>
        </message>
        <message>
            <source>Use a detected encoding without asking from:</source>
            <translation>Use a detected encoding without asking from:</translation>
        </message>
        <message>
            <source>% confidence</source>
            <translation>% confidence</translation>
        </message>
        <message>
            <source>Main window</source>
            <translation>Main window</translation>
        </message>
        <message>
            <source>List an opened archive's contents instead of extracting it</source>
            <translation>List an opened archive’s contents instead of extracting it</translation>
        </message>
        <message>
            <source>Show the functions in a sidebar instead of tabs</source>
            <translation>Show the functions in a sidebar instead of tabs</translation>
        </message>
        <message>
            <source>Only when the archive holds more than one item</source>
            <translation>Only when the archive holds more than one item</translation>
        </message>
        <message>
            <source>Always</source>
            <translation>Always</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Never</translation>
        </message>
        <message>
            <source>Select the folder to extract archives into</source>
            <translation>Select the folder to extract archives into</translation>
        </message>
        <message>
            <source>Choose</source>
            <translation>Choose</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewLoader</name>
        <message>
            <source>This file is too large to preview.</source>
            <translation>This file is too large to preview.</translation>
        </message>
        <message>
            <source>This image cannot be read.</source>
            <translation>This image cannot be read.</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewWindow</name>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Open with the default application</source>
            <translation>Open with the default application</translation>
        </message>
        <message>
            <source>Only the first megabyte is shown.</source>
            <translation>Only the first megabyte is shown.</translation>
        </message>
        <message>
            <source>This PDF document cannot be read.</source>
            <translation>This PDF document cannot be read.</translation>
        </message>
    </context>
    <context>
        <name>ORProgressOverlay</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>ORReadErrorView</name>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>ORTaskWindow</name>
        <message numerus="yes">
            <source>Stop all jobs? %n job(s) have not finished yet.</source>
            <translation>
                <numerusform>Stop the job that has not finished yet?</numerusform>
                <numerusform>Stop all %n jobs that have not finished yet?</numerusform>
            </translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Tasks</source>
            <translation>Tasks</translation>
        </message>
        <message>
            <source>No jobs</source>
            <translation>No jobs</translation>
        </message>
    </context>
    <context>
        <name>ORTransferText</name>
        <message>
            <source>%1 of %2</source>
            <translation>%1 of %2</translation>
        </message>
        <message>
            <source>%1/s</source>
            <translation>%1/s</translation>
        </message>
        <message numerus="yes">
            <source>About %n second(s) left</source>
            <translation>
                <numerusform>About %n second left</numerusform>
                <numerusform>About %n seconds left</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n minute(s) left</source>
            <translation>
                <numerusform>About %n minute left</numerusform>
                <numerusform>About %n minutes left</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n hour(s) left</source>
            <translation>
                <numerusform>About %n hour left</numerusform>
                <numerusform>About %n hours left</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORUnarchiveErrorView</name>
        <message>
            <source>Ignore all errors</source>
            <translation>Skip later errors</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Continue</translation>
        </message>
    </context>
    <context>
        <name>ORWinmailTreeModel</name>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>"%1" failed its checksum: it may be damaged.</source>
            <translation>“%1” failed its checksum: it may be damaged.</translation>
        </message>
    </context>
    <context>
        <name>ORWinmailViewController</name>
        <message>
            <source>Are you sure to remove all files?</source>
            <translation>Clear the list? Only the list is emptied: no file is deleted from the disk.</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <translation>Choose the destination</translation>
        </message>
        <message>
            <source>Winmail</source>
            <translation>Winmail</translation>
        </message>
        <message>
            <source>Drop a winmail.dat file or a mail (.eml) here</source>
            <translation>Drop a winmail.dat file or a mail (.eml) here</translation>
        </message>
        <message>
            <source>Its attachments and its text are listed here, to preview or to save.</source>
            <translation>Its attachments and its text are listed here, to preview or to save.</translation>
        </message>
        <message>
            <source>Message</source>
            <translation>Message</translation>
        </message>
        <message>
            <source>The message has no text.</source>
            <translation>The message has no text.</translation>
        </message>
        <message>
            <source>Message Text</source>
            <translation>Message Text</translation>
        </message>
        <message>
            <source>Show or hide the text of the message</source>
            <translation>Show or hide the text of the message</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <translation>Preview the selected file (Space)</translation>
        </message>
        <message>
            <source>Save…</source>
            <translation>Save…</translation>
        </message>
        <message>
            <source>Save the selected files, or the whole message when none is selected</source>
            <translation>Save the selected files, or the whole message when none is selected</translation>
        </message>
        <message>
            <source>Save All…</source>
            <translation>Save All…</translation>
        </message>
        <message>
            <source>Save every listed file into a folder</source>
            <translation>Save every listed file into a folder</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>Decoding %1…</source>
            <translation>Decoding %1…</translation>
        </message>
        <message>
            <source>(no subject)</source>
            <translation>(no subject)</translation>
        </message>
        <message>
            <source>From: %1 &lt;%2&gt;</source>
            <translation>From: %1 &lt;%2&gt;</translation>
        </message>
        <message>
            <source>From: %1</source>
            <translation>From: %1</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Saving…</source>
            <translation>Saving…</translation>
        </message>
        <message>
            <source>These items could not be saved:
%1</source>
            <translation>These items could not be saved:
%1</translation>
        </message>
        <message>
            <source>No private folder can be made for the files of "%1".</source>
            <translation>No private folder can be made for the files of “%1”.</translation>
        </message>
        <message>
            <source>The mail "%1" holds no winmail.dat attachment.</source>
            <translation>The mail “%1” holds no winmail.dat attachment.</translation>
        </message>
        <message>
            <source>DO NOT support the format of "%1" or FILE CORRUPTION!</source>
            <translation>“%1” is not in a supported format, or it is damaged.</translation>
        </message>
        <message>
            <source>Parts of "%1" failed their checksum; the listed files are not among them, but the message's details may be wrong.</source>
            <translation>Parts of “%1” failed their checksum; the listed files are not among them, but the message's details may be wrong.</translation>
        </message>
        <message numerus="yes">
            <source>"%1" is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</source>
            <translation>
                <numerusform>“%1” is damaged: the file %2 failed its checksum and may be incomplete. It is marked in the list.</numerusform>
                <numerusform>“%1” is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be saved.</source>
            <translation>
                <numerusform>%n item could not be saved.</numerusform>
                <numerusform>%n items could not be saved.</numerusform>
            </translation>
        </message>
        <message>
            <source>Saved as "%1".</source>
            <translation>Saved as “%1”.</translation>
        </message>
        <message numerus="yes">
            <source>Saved %n item(s) into "%1".</source>
            <translation>
                <numerusform>Saved %n item into “%1”.</numerusform>
                <numerusform>Saved %n items into “%1”.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORZipRewriter</name>
        <message>
            <source>Archives split into volumes cannot be changed.</source>
            <translation>Archives split into volumes cannot be changed.</translation>
        </message>
        <message>
            <source>The archive is damaged: its directory cannot be read.</source>
            <translation>The archive is damaged: its directory cannot be read.</translation>
        </message>
        <message>
            <source>The archive is damaged: it ends before its directory.</source>
            <translation>The archive is damaged: it ends before its directory.</translation>
        </message>
        <message>
            <source>A name is too long for a zip archive.</source>
            <translation>A name is too long for a zip archive.</translation>
        </message>
    </context>
    <context>
        <name>ORZipVolumes</name>
        <message>
            <source>The archive could not be cut into parts: its end is not that of a zip archive.</source>
            <translation>The archive could not be cut into parts: its end is not that of a zip archive.</translation>
        </message>
        <message numerus="yes">
            <source>A zip archive can be cut into at most %n parts; choose larger parts.</source>
            <translation>
                <numerusform>A zip archive can be cut into at most %n part; choose larger parts.</numerusform>
                <numerusform>A zip archive can be cut into at most %n parts; choose larger parts.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProgressView</name>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>WaitView</name>
        <message>
            <source>Waiting</source>
            <translation>Waiting</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
</TS>
