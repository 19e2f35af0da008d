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
            <translation>Drop one file at a time.</translation>
        </message>
        <message>
            <source>Only winmail.dat files and mail files (.eml) can be opened here.</source>
            <translation>Only winmail.dat files and mail files (.eml) can be opened here.</translation>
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
            <source>"%1" could not be read to its end (%2). What could be extracted was placed in "%3"; the result is incomplete.</source>
            <translation>“%1” could not be read to its end (%2). What could be extracted was placed in “%3”; the result is incomplete.</translation>
        </message>
        <message>
            <source>Missing: %1.</source>
            <translation>Missing: %1.</translation>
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
        <name>ORPackViewController</name>
        <message>
            <source>Are you sure to remove all files?</source>
            <translation>Remove all items from the list?</translation>
        </message>
        <message>
            <source>Please drag files and folers here!</source>
            <translation>Drop the files and folders to compress here first.</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <translation>Choose where to save the archive</translation>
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
        <message>
            <source>Tarnvale</source>
            <translation>Tarnvale</translation>
        </message>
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
        <name>ORWinmailViewController</name>
        <message>
            <source>DO NOT support this format or FILE CORRUPTION!</source>
            <translation>This file can’t be read: it is no winmail.dat file or mail, or it is damaged.</translation>
        </message>
        <message>
            <source>This mail holds no winmail.dat attachment.</source>
            <translation>This mail holds no winmail.dat attachment.</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <translation>Remove all files from the list?</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <translation>Choose where to save</translation>
        </message>
        <message>
            <source>Winmail</source>
            <translation>Winmail</translation>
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
