<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>Select archives to extract</source>
            <extracomment>English: Select archives to extract</extracomment>
            <translation>압축을 풀 압축 파일 선택</translation>
        </message>
        <message>
            <source>Extract</source>
            <extracomment>English: Extract</extracomment>
            <translation>압축 풀기</translation>
        </message>
        <message numerus="yes">
            <source>Please select the extracted destination for %n archives</source>
            <extracomment>English: Choose where to extract %n archive | Choose where to extract %n archives</extracomment>
            <translation>
                <numerusform>압축 파일 %n개의 압축을 풀 위치를 선택하십시오</numerusform>
            </translation>
        </message>
        <message>
            <source>Please select the extracted destination for "%1"</source>
            <extracomment>English: Choose where to extract “%1”</extracomment>
            <translation>‘%1’의 압축을 풀 위치를 선택하십시오</translation>
        </message>
        <message numerus="yes">
            <source>Extracted “%1”, %n entries missing</source>
            <extracomment>English: Extracted “%1”, %n entry missing | Extracted “%1”, %n entries missing</extracomment>
            <translation>
                <numerusform>‘%1’의 압축을 풀었습니다. 항목 %n개가 없습니다</numerusform>
            </translation>
        </message>
        <message>
            <source>Extracted “%1”</source>
            <extracomment>English: Extracted “%1”</extracomment>
            <translation>‘%1’의 압축을 풀었습니다</translation>
        </message>
        <message>
            <source>The contents are in “%1”.</source>
            <extracomment>English: The contents are in “%1”.</extracomment>
            <translation>내용은 ‘%1’에 있습니다.</translation>
        </message>
        <message>
            <source>“%1” was extracted incompletely</source>
            <extracomment>English: “%1” was extracted incompletely</extracomment>
            <translation>‘%1’의 압축이 완전히 풀리지 않았습니다</translation>
        </message>
        <message>
            <source>Nothing was extracted.</source>
            <extracomment>English: Nothing was extracted.</extracomment>
            <translation>아무것도 풀리지 않았습니다.</translation>
        </message>
        <message>
            <source>“%1” could not be extracted</source>
            <extracomment>English: “%1” could not be extracted</extracomment>
            <translation>‘%1’의 압축을 풀 수 없습니다</translation>
        </message>
        <message>
            <source>Select archives to test</source>
            <extracomment>English: Select archives to test</extracomment>
            <translation>검사할 압축 파일 선택</translation>
        </message>
        <message>
            <source>Test</source>
            <extracomment>English: Test</extracomment>
            <translation>검사</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <extracomment>English: %1: %2</extracomment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>“%1” is intact</source>
            <extracomment>English: “%1” is intact</extracomment>
            <translation>‘%1’에 이상이 없습니다</translation>
        </message>
        <message>
            <source>“%1” failed the test</source>
            <extracomment>English: “%1” failed the test</extracomment>
            <translation>‘%1’이(가) 검사를 통과하지 못했습니다</translation>
        </message>
    </context>
    <context>
        <name>CustomePanel</name>
        <message>
            <source>Archives</source>
            <extracomment>English: Archives</extracomment>
            <translation>압축 파일</translation>
        </message>
    </context>
    <context>
        <name>DDDatDropView</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <extracomment>English: Only one archive at a time can be opened here.</extracomment>
            <translation>여기서는 한 번에 압축 파일 하나만 열 수 있습니다.</translation>
        </message>
        <message>
            <source>Only winmail.dat files and mail files (.eml) can be opened here.</source>
            <extracomment>English: Only winmail.dat files and mail files (.eml) can be opened here.</extracomment>
            <translation>여기서는 winmail.dat 파일과 메일 파일(.eml)만 열 수 있습니다.</translation>
        </message>
    </context>
    <context>
        <name>OR7zWriter</name>
        <message>
            <source>7-Zip ended with status %1.</source>
            <extracomment>English: 7-Zip ended with status %1.</extracomment>
            <translation>7-Zip이 상태 %1(으)로 끝났습니다.</translation>
        </message>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <extracomment>English: The 7-Zip program (7zz) is not installed.</extracomment>
            <translation>7-Zip 프로그램(7zz)이 설치되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>A password cannot hold a line break.</source>
            <extracomment>English: A password cannot hold a line break.</extracomment>
            <translation>암호에는 줄 바꿈을 넣을 수 없습니다.</translation>
        </message>
        <message>
            <source>7-Zip stopped unexpectedly.</source>
            <extracomment>English: 7-Zip stopped unexpectedly.</extracomment>
            <translation>7-Zip이 예기치 않게 멈췄습니다.</translation>
        </message>
    </context>
    <context>
        <name>ORAlert</name>
        <message>
            <source>Information</source>
            <extracomment>English: Information</extracomment>
            <translation>정보</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>확인</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveCheck</name>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <extracomment>English: The 7-Zip program (7zz) is not installed.</extracomment>
            <translation>7-Zip 프로그램(7zz)이 설치되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>The archive cannot be listed again.</source>
            <extracomment>English: The archive cannot be listed again.</extracomment>
            <translation>압축 파일의 목록을 다시 읽을 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveContentsViewController</name>
        <message>
            <source>Extract</source>
            <extracomment>English: Extract</extracomment>
            <translation>압축 풀기</translation>
        </message>
        <message>
            <source>Extract the whole archive</source>
            <extracomment>English: Extract the whole archive</extracomment>
            <translation>압축 파일 전체 풀기</translation>
        </message>
        <message>
            <source>Extract selected</source>
            <extracomment>English: Extract selected</extracomment>
            <translation>선택 항목 풀기</translation>
        </message>
        <message>
            <source>Extract the selected items</source>
            <extracomment>English: Extract the selected items</extracomment>
            <translation>선택한 항목의 압축 풀기</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>미리 보기</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <extracomment>English: Preview the selected file (Space)</extracomment>
            <translation>선택한 파일 미리 보기(Space)</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>English: Clear</extracomment>
            <translation>비우기</translation>
        </message>
        <message>
            <source>Search by name</source>
            <extracomment>English: Search by name</extracomment>
            <translation>이름으로 검색</translation>
        </message>
        <message>
            <source>Settings</source>
            <extracomment>English: Settings</extracomment>
            <translation>설정</translation>
        </message>
        <message>
            <source>Preferences</source>
            <extracomment>English: Preferences</extracomment>
            <translation>기본 설정</translation>
        </message>
        <message>
            <source>?</source>
            <extracomment>English: ?</extracomment>
            <translation>?</translation>
        </message>
        <message>
            <source>How to use the browser</source>
            <extracomment>English: How to use the browser</extracomment>
            <translation>압축 파일 탐색기 사용법</translation>
        </message>
        <message>
            <source>The encoding of the file names in this archive is not known. Choose the one in which they read right:</source>
            <extracomment>English: The encoding of the file names in this archive is not known. Choose the one in which they read right:</extracomment>
            <translation>이 압축 파일의 파일 이름 인코딩을 알 수 없습니다. 이름이 올바르게 보이는 인코딩을 선택하십시오:</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>취소</translation>
        </message>
        <message>
            <source>List</source>
            <extracomment>English: List</extracomment>
            <translation>목록 보기</translation>
        </message>
        <message>
            <source>This archive is encrypted. Password:</source>
            <extracomment>English: This archive is encrypted. Password:</extracomment>
            <translation>이 압축 파일은 암호화되어 있습니다. 암호:</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>확인</translation>
        </message>
        <message>
            <source>Drop an archive here to see what it holds</source>
            <extracomment>English: Drop an archive here to see what it holds</extracomment>
            <translation>압축 파일을 여기에 놓으면 내용을 볼 수 있습니다</translation>
        </message>
        <message>
            <source>Open Archive…</source>
            <extracomment>English: Open Archive…</extracomment>
            <translation>압축 파일 열기…</translation>
        </message>
        <message>
            <source>Drop an archive here to extract it at once, or open one to see what it holds</source>
            <extracomment>English: Drop an archive here to extract it at once, or open one to see what it holds</extracomment>
            <translation>압축 파일을 여기에 놓으면 바로 압축을 풀고, 압축 파일을 열면 내용을 볼 수 있습니다</translation>
        </message>
        <message>
            <source>Wrong password, try again</source>
            <extracomment>English: Wrong password, try again.</extracomment>
            <translation>암호가 틀렸습니다. 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>Reading the archive…</source>
            <extracomment>English: Reading the archive…</extracomment>
            <translation>압축 파일을 읽는 중…</translation>
        </message>
        <message>
            <source>DO NOT support quicklook this archive, please close 'Preview an archive's file list without extraction' in Preferences Panel to extract directly</source>
            <extracomment>English: This archive cannot be shown before it is extracted. Turn off “List an opened archive’s contents instead of extracting it” in Preferences to extract it directly.</extracomment>
            <translation>이 압축 파일은 압축을 풀기 전에는 표시할 수 없습니다. 바로 압축을 풀려면 기본 설정에서 ‘연 압축 파일의 압축을 푸는 대신 내용 표시’를 끄십시오.</translation>
        </message>
        <message>
            <source>Checking the password…</source>
            <extracomment>English: Checking the password…</extracomment>
            <translation>암호를 확인하는 중…</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>목록을 비우시겠습니까? 목록만 비워지며 디스크에서 파일은 삭제되지 않습니다.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>예</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>아니요</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <extracomment>English: Select an archive to browse</extracomment>
            <translation>탐색할 압축 파일 선택</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>열기</translation>
        </message>
        <message>
            <source>Drop an archive on this pane to see what it holds without extracting it: "List an opened archive's contents instead of extracting it" is on in Preferences.</source>
            <extracomment>English: Drop an archive on this pane to see what it holds without extracting it: “List an opened archive’s contents instead of extracting it” is on in Preferences.</extracomment>
            <translation>이 창에 압축 파일을 놓으면 압축을 풀지 않고 내용을 볼 수 있습니다. 기본 설정에서 ‘연 압축 파일의 압축을 푸는 대신 내용 표시’가 켜져 있습니다.</translation>
        </message>
        <message>
            <source>An archive dropped on this pane is extracted at once, to the destination of the settings: "List an opened archive's contents instead of extracting it" is off in Preferences. Open Archive… shows what an archive holds without extracting it.</source>
            <extracomment>English: An archive dropped on this pane is extracted at once, to the destination of the settings: “List an opened archive’s contents instead of extracting it” is off in Preferences. Open Archive… shows what an archive holds without extracting it.</extracomment>
            <translation>이 창에 놓은 압축 파일은 설정의 대상 위치로 바로 압축이 풀립니다. 기본 설정에서 ‘연 압축 파일의 압축을 푸는 대신 내용 표시’가 꺼져 있습니다. ‘압축 파일 열기…’를 사용하면 압축을 풀지 않고 내용을 볼 수 있습니다.</translation>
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
            <translation>• ‘압축 풀기’는 압축 파일 전체를 설정의 대상 위치에 씁니다.
• ‘선택 항목 풀기’는 선택한 파일과 폴더만 씁니다.
• 파일을 두 번 클릭하거나 Return 키를 누르면 해당 응용 프로그램으로 엽니다.
• 파일을 선택하고 Space 키(또는 ‘미리 보기’)를 누르면 내용을 볼 수 있습니다.
• 목록에서 파일이나 폴더를 파일 관리자로 끌어 놓으면 복사됩니다.
• 검색 칸에 입력하면 그 글자가 들어 있는 이름만 표시됩니다.</translation>
        </message>
        <message>
            <source>Extracting the whole archive: the task window shows the job.</source>
            <extracomment>English: Extracting the whole archive: the task window shows the job.</extracomment>
            <translation>압축 파일 전체의 압축을 푸는 중입니다. 작업 창에 작업이 표시됩니다.</translation>
        </message>
        <message>
            <source>Nothing to extract: the selected folders hold no files.</source>
            <extracomment>English: Nothing to extract: the selected folders hold no files.</extracomment>
            <translation>풀 것이 없습니다. 선택한 폴더에 파일이 없습니다.</translation>
        </message>
        <message numerus="yes">
            <source>Extracting %n file(s): the task window shows the job.</source>
            <extracomment>English: Extracting %n file: the task window shows the job. | Extracting %n files: the task window shows the job.</extracomment>
            <translation>
                <numerusform>파일 %n개의 압축을 푸는 중입니다. 작업 창에 작업이 표시됩니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>대상 위치 선택</translation>
        </message>
        <message>
            <source>Extract...</source>
            <extracomment>English: Extracting…</extracomment>
            <translation>압축을 푸는 중…</translation>
        </message>
        <message>
            <source>The extraction was cancelled; what was written stays in "%1".</source>
            <extracomment>English: The extraction was cancelled; what was written stays in “%1”.</extracomment>
            <translation>압축 풀기를 취소했습니다. 이미 쓴 내용은 ‘%1’에 남아 있습니다.</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be written.</source>
            <extracomment>English: %n item could not be written. | %n items could not be written.</extracomment>
            <translation>
                <numerusform>항목 %n개를 쓸 수 없습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items could not be written:
%1</source>
            <extracomment>English: These items could not be written:
%1</extracomment>
            <translation>다음 항목을 쓸 수 없습니다:
%1</translation>
        </message>
        <message numerus="yes">
            <source>Extracted %n item(s) into "%1".</source>
            <extracomment>English: Extracted %n item into “%1”. | Extracted %n items into “%1”.</extracomment>
            <translation>
                <numerusform>항목 %n개를 ‘%1’에 풀었습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>Extracted from "%1"</source>
            <extracomment>English: Extracted from “%1”</extracomment>
            <translation>‘%1’에서 풀었습니다</translation>
        </message>
        <message>
            <source>Preparing the files…</source>
            <extracomment>English: Preparing the files…</extracomment>
            <translation>파일을 준비하는 중…</translation>
        </message>
        <message>
            <source>Opening…</source>
            <extracomment>English: Opening…</extracomment>
            <translation>여는 중…</translation>
        </message>
        <message>
            <source>This file is too large to preview.</source>
            <extracomment>English: This file is too large to preview.</extracomment>
            <translation>이 파일은 너무 커서 미리 볼 수 없습니다.</translation>
        </message>
        <message>
            <source>Test</source>
            <extracomment>English: Test</extracomment>
            <translation>검사</translation>
        </message>
        <message>
            <source>Check every file of the archive without extracting it</source>
            <extracomment>English: Check every file of the archive without extracting it</extracomment>
            <translation>압축을 풀지 않고 압축 파일의 모든 파일을 검사</translation>
        </message>
        <message>
            <source>Testing "%1" in the task window.</source>
            <extracomment>English: Testing “%1” in the task window.</extracomment>
            <translation>작업 창에서 ‘%1’을(를) 검사하는 중입니다.</translation>
        </message>
        <message numerus="yes">
            <source>%n entries, %1 in all</source>
            <extracomment>English: %n entry, %1 in all | %n entries, %1 in all</extracomment>
            <translation>
                <numerusform>항목 %n개, 총 %1</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n entries read</source>
            <extracomment>English: %n entry read | %n entries read</extracomment>
            <translation>
                <numerusform>항목 %n개를 읽었습니다</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items written</source>
            <extracomment>English: %n item written | %n items written</extracomment>
            <translation>
                <numerusform>항목 %n개를 썼습니다</numerusform>
            </translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>English: Add…</extracomment>
            <translation>추가…</translation>
        </message>
        <message>
            <source>Add files and folders to the archive (into the selected folder)</source>
            <extracomment>English: Add files and folders to the archive (into the selected folder)</extracomment>
            <translation>압축 파일(선택한 폴더)에 파일과 폴더 추가</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <extracomment>English: New Folder…</extracomment>
            <translation>새 폴더…</translation>
        </message>
        <message>
            <source>Make a new folder in the archive</source>
            <extracomment>English: Make a new folder in the archive</extracomment>
            <translation>압축 파일에 새 폴더 만들기</translation>
        </message>
        <message>
            <source>Rename…</source>
            <extracomment>English: Rename…</extracomment>
            <translation>이름 바꾸기…</translation>
        </message>
        <message>
            <source>Rename the selected item (F2)</source>
            <extracomment>English: Rename the selected item (F2)</extracomment>
            <translation>선택한 항목의 이름 바꾸기(F2)</translation>
        </message>
        <message>
            <source>Delete</source>
            <extracomment>English: Delete</extracomment>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Delete the selected items from the archive (Delete)</source>
            <extracomment>English: Delete the selected items from the archive (Delete)</extracomment>
            <translation>선택한 항목을 압축 파일에서 삭제(Delete)</translation>
        </message>
        <message>
            <source>Ignore</source>
            <extracomment>English: Ignore</extracomment>
            <translation>무시</translation>
        </message>
        <message>
            <source>Update</source>
            <extracomment>English: Update</extracomment>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>The archive was not changed.</source>
            <extracomment>English: The archive was not changed.</extracomment>
            <translation>압축 파일이 바뀌지 않았습니다.</translation>
        </message>
        <message>
            <source>No archive is shown.</source>
            <extracomment>English: No archive is shown.</extracomment>
            <translation>표시된 압축 파일이 없습니다.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written, so the archive cannot be changed.</source>
            <extracomment>English: The folder that holds the archive cannot be written, so the archive cannot be changed.</extracomment>
            <translation>압축 파일이 들어 있는 폴더에 쓸 수 없어서 압축 파일을 바꿀 수 없습니다.</translation>
        </message>
        <message>
            <source>The archive is read-only, so it cannot be changed.</source>
            <extracomment>English: The archive is read-only, so it cannot be changed.</extracomment>
            <translation>압축 파일이 읽기 전용이어서 바꿀 수 없습니다.</translation>
        </message>
        <message numerus="yes">
            <source>… and %n more</source>
            <extracomment>English: … and %n more | … and %n more</extracomment>
            <translation>
                <numerusform>… 외 %n개</numerusform>
            </translation>
        </message>
        <message>
            <source>Select files and folders to add to the archive</source>
            <extracomment>English: Select files and folders to add to the archive</extracomment>
            <translation>압축 파일에 추가할 파일과 폴더 선택</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>추가</translation>
        </message>
        <message>
            <source>“%1” holds the archive itself and cannot be added to it.</source>
            <extracomment>English: “%1” holds the archive itself and cannot be added to it.</extracomment>
            <translation>‘%1’에는 압축 파일 자체가 들어 있어서 추가할 수 없습니다.</translation>
        </message>
        <message>
            <source>“%1” cannot be added: an item of that name and another kind is already there.</source>
            <extracomment>English: “%1” cannot be added: an item of that name and another kind is already there.</extracomment>
            <translation>‘%1’을(를) 추가할 수 없습니다. 이름은 같고 종류가 다른 항목이 이미 있습니다.</translation>
        </message>
        <message numerus="yes">
            <source>Added %n item(s) to “%1”.</source>
            <extracomment>English: Added %n item to “%1”. | Added %n items to “%1”.</extracomment>
            <translation>
                <numerusform>항목 %n개를 ‘%1’에 추가했습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items are already in “%1”; what is added takes their place:
%2</source>
            <extracomment>English: These items are already in “%1”; what is added takes their place:
%2</extracomment>
            <translation>다음 항목은 이미 ‘%1’에 있습니다. 추가하는 항목으로 바뀝니다:
%2</translation>
        </message>
        <message>
            <source>Replace</source>
            <extracomment>English: Replace</extracomment>
            <translation>바꾸기</translation>
        </message>
        <message>
            <source>New Folder</source>
            <extracomment>English: New Folder</extracomment>
            <translation>새 폴더</translation>
        </message>
        <message>
            <source>New Folder %1</source>
            <extracomment>English: New Folder %1</extracomment>
            <translation>새 폴더 %1</translation>
        </message>
        <message>
            <source>Name of the new folder:</source>
            <extracomment>English: Name of the new folder:</extracomment>
            <translation>새 폴더 이름:</translation>
        </message>
        <message>
            <source>A folder's name cannot be empty, “.” or “..”, or hold “/”.</source>
            <extracomment>English: A folder's name cannot be empty, “.” or “..”, or hold “/”.</extracomment>
            <translation>폴더 이름은 비어 있거나 ‘.’, ‘..’일 수 없으며 ‘/’를 넣을 수 없습니다.</translation>
        </message>
        <message>
            <source>An item named “%1” is already there.</source>
            <extracomment>English: An item named “%1” is already there.</extracomment>
            <translation>‘%1’(이)라는 항목이 이미 있습니다.</translation>
        </message>
        <message>
            <source>Made the folder “%1”.</source>
            <extracomment>English: Made the folder “%1”.</extracomment>
            <translation>‘%1’ 폴더를 만들었습니다.</translation>
        </message>
        <message>
            <source>Rename</source>
            <extracomment>English: Rename</extracomment>
            <translation>이름 바꾸기</translation>
        </message>
        <message>
            <source>New name of “%1”:</source>
            <extracomment>English: New name of “%1”:</extracomment>
            <translation>‘%1’의 새 이름:</translation>
        </message>
        <message>
            <source>A name cannot be empty, “.” or “..”, or hold “/”.</source>
            <extracomment>English: A name cannot be empty, “.” or “..”, or hold “/”.</extracomment>
            <translation>이름은 비어 있거나 ‘.’, ‘..’일 수 없으며 ‘/’를 넣을 수 없습니다.</translation>
        </message>
        <message>
            <source>Renamed “%1” to “%2”.</source>
            <extracomment>English: Renamed “%1” to “%2”.</extracomment>
            <translation>‘%1’의 이름을 ‘%2’(으)로 바꿨습니다.</translation>
        </message>
        <message>
            <source> (folder, with all it holds)</source>
            <extracomment>English:  (folder, with all it holds)</extracomment>
            <translation> (폴더, 안의 내용 모두 포함)</translation>
        </message>
        <message>
            <source>Deleting these items would leave the archive empty; to remove everything, delete the archive file.</source>
            <extracomment>English: Deleting these items would leave the archive empty; to remove everything, delete the archive file.</extracomment>
            <translation>이 항목들을 삭제하면 압축 파일이 비게 됩니다. 모두 지우려면 압축 파일 자체를 삭제하십시오.</translation>
        </message>
        <message>
            <source>Delete “%1” from “%2”? This cannot be undone.</source>
            <extracomment>English: Delete “%1” from “%2”? This cannot be undone.</extracomment>
            <translation>‘%2’에서 ‘%1’을(를) 삭제하시겠습니까? 되돌릴 수 없습니다.</translation>
        </message>
        <message numerus="yes">
            <source>Delete these %n items from “%1”? This cannot be undone.
%2</source>
            <extracomment>English: Delete this item from “%1”? This cannot be undone.
%2 | Delete these %n items from “%1”? This cannot be undone.
%2</extracomment>
            <translation>
                <numerusform>‘%1’에서 항목 %n개를 삭제하시겠습니까? 되돌릴 수 없습니다.
%2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Deleted %n item(s).</source>
            <extracomment>English: Deleted %n item. | Deleted %n items.</extracomment>
            <translation>
                <numerusform>항목 %n개를 삭제했습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive's password is needed to change it:</source>
            <extracomment>English: The archive's password is needed to change it:</extracomment>
            <translation>압축 파일을 바꾸려면 암호가 필요합니다:</translation>
        </message>
        <message>
            <source>Writing the changed archive…</source>
            <extracomment>English: Writing the changed archive…</extracomment>
            <translation>바뀐 압축 파일을 쓰는 중…</translation>
        </message>
        <message>
            <source>The change was cancelled; “%1” is as it was.</source>
            <extracomment>English: The change was cancelled; “%1” is as it was.</extracomment>
            <translation>변경을 취소했습니다. ‘%1’은(는) 그대로입니다.</translation>
        </message>
        <message>
            <source>“%1” was not changed: %2</source>
            <extracomment>English: “%1” was not changed: %2</extracomment>
            <translation>‘%1’을(를) 바꾸지 않았습니다: %2</translation>
        </message>
        <message>
            <source>“%1” was not changed: “%2” could not be read: %3</source>
            <extracomment>English: “%1” was not changed: “%2” could not be read: %3</extracomment>
            <translation>‘%1’을(를) 바꾸지 않았습니다. ‘%2’을(를) 읽을 수 없습니다: %3</translation>
        </message>
        <message>
            <source>“%1” was not changed.</source>
            <extracomment>English: “%1” was not changed.</extracomment>
            <translation>‘%1’을(를) 바꾸지 않았습니다.</translation>
        </message>
        <message>
            <source>Checking the changed archive…</source>
            <extracomment>English: Checking the changed archive…</extracomment>
            <translation>바뀐 압축 파일을 검사하는 중…</translation>
        </message>
        <message>
            <source>Replacing the archive…</source>
            <extracomment>English: Replacing the archive…</extracomment>
            <translation>압축 파일을 바꾸는 중…</translation>
        </message>
        <message>
            <source>“%1” was changed in another program. Update it in “%2”?</source>
            <extracomment>English: “%1” was changed in another program. Update it in “%2”?</extracomment>
            <translation>‘%1’이(가) 다른 프로그램에서 바뀌었습니다. ‘%2’에서 업데이트하시겠습니까?</translation>
        </message>
        <message>
            <source>Updated “%1” in the archive.</source>
            <extracomment>English: Updated “%1” in the archive.</extracomment>
            <translation>압축 파일 안의 ‘%1’을(를) 업데이트했습니다.</translation>
        </message>
        <message>
            <source>Properties</source>
            <extracomment>English: Properties</extracomment>
            <translation>속성</translation>
        </message>
        <message>
            <source>Show the archive's format, sizes, comment and checksum</source>
            <extracomment>English: Show the archive's format, sizes, comment and checksum</extracomment>
            <translation>압축 파일의 형식, 크기, 주석, 체크섬 표시</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveDrop</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <extracomment>English: Only one archive at a time can be opened here.</extracomment>
            <translation>여기서는 한 번에 압축 파일 하나만 열 수 있습니다.</translation>
        </message>
        <message>
            <source>This file is not an archive that Tarnvale can open.</source>
            <extracomment>English: This file is not an archive that Tarnvale can open.</extracomment>
            <translation>이 파일은 Tarnvale에서 열 수 있는 압축 파일이 아닙니다.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveEditor</name>
        <message>
            <source>The archive is no longer there.</source>
            <extracomment>English: The archive is no longer there.</extracomment>
            <translation>압축 파일이 더 이상 없습니다.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written.</source>
            <extracomment>English: The folder that holds the archive cannot be written.</extracomment>
            <translation>압축 파일이 들어 있는 폴더에 쓸 수 없습니다.</translation>
        </message>
        <message>
            <source>Archives of this kind cannot be changed by Tarnvale.</source>
            <extracomment>English: Archives of this kind cannot be changed by Tarnvale.</extracomment>
            <translation>Tarnvale은 이 종류의 압축 파일을 바꿀 수 없습니다.</translation>
        </message>
        <message>
            <source>The changed archive does not read back intact: %1</source>
            <extracomment>English: The changed archive does not read back intact: %1</extracomment>
            <translation>바뀐 압축 파일을 온전하게 다시 읽을 수 없습니다: %1</translation>
        </message>
        <message>
            <source>The changed archive does not hold the entries it should.</source>
            <extracomment>English: The changed archive does not hold the entries it should.</extracomment>
            <translation>바뀐 압축 파일에 있어야 할 항목이 없습니다.</translation>
        </message>
        <message>
            <source>The archive was changed by another program meanwhile.</source>
            <extracomment>English: The archive was changed by another program meanwhile.</extracomment>
            <translation>그 사이에 다른 프로그램이 압축 파일을 바꿨습니다.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveError</name>
        <message>
            <source>No error.</source>
            <extracomment>English: No error.</extracomment>
            <translation>오류가 없습니다.</translation>
        </message>
        <message>
            <source>An unknown error occurred.</source>
            <extracomment>English: An unknown error occurred.</extracomment>
            <translation>알 수 없는 오류가 발생했습니다.</translation>
        </message>
        <message>
            <source>The archive file could not be opened or read.</source>
            <extracomment>English: The archive file could not be opened or read.</extracomment>
            <translation>압축 파일을 열거나 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>The file is not an archive of a supported format.</source>
            <extracomment>English: The file is not an archive of a supported format.</extracomment>
            <translation>지원하는 형식의 압축 파일이 아닙니다.</translation>
        </message>
        <message>
            <source>The archive is damaged or incomplete.</source>
            <extracomment>English: The archive is damaged or incomplete.</extracomment>
            <translation>압축 파일이 손상되었거나 불완전합니다.</translation>
        </message>
        <message>
            <source>The archive format is not supported.</source>
            <extracomment>English: The archive format is not supported.</extracomment>
            <translation>지원하지 않는 압축 파일 형식입니다.</translation>
        </message>
        <message>
            <source>The compression method is not supported.</source>
            <extracomment>English: The compression method is not supported.</extracomment>
            <translation>지원하지 않는 압축 방식입니다.</translation>
        </message>
        <message>
            <source>The file is encrypted and needs a password.</source>
            <extracomment>English: The file is encrypted and needs a password.</extracomment>
            <translation>파일이 암호화되어 있어 암호가 필요합니다.</translation>
        </message>
        <message>
            <source>The password is wrong.</source>
            <extracomment>English: The password is wrong.</extracomment>
            <translation>암호가 틀렸습니다.</translation>
        </message>
        <message>
            <source>A volume of the archive is missing.</source>
            <extracomment>English: A volume of the archive is missing.</extracomment>
            <translation>압축 파일의 분할 볼륨 하나가 없습니다.</translation>
        </message>
        <message>
            <source>The file could not be written.</source>
            <extracomment>English: The file could not be written.</extracomment>
            <translation>파일을 쓸 수 없습니다.</translation>
        </message>
        <message>
            <source>There is not enough free space in the destination folder.</source>
            <extracomment>English: There is not enough free space in the destination folder.</extracomment>
            <translation>대상 폴더에 여유 공간이 부족합니다.</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <extracomment>English: Permission denied.</extracomment>
            <translation>권한이 거부되었습니다.</translation>
        </message>
        <message>
            <source>Stopped by the user.</source>
            <extracomment>English: Stopped by the user.</extracomment>
            <translation>사용자가 중지했습니다.</translation>
        </message>
        <message>
            <source>The item's name or link leads outside the destination folder.</source>
            <extracomment>English: The item's name or link leads outside the destination folder.</extracomment>
            <translation>항목의 이름이나 링크가 대상 폴더 바깥을 가리킵니다.</translation>
        </message>
        <message>
            <source>Device files, pipes and sockets are not extracted.</source>
            <extracomment>English: Device files, pipes and sockets are not extracted.</extracomment>
            <translation>장치 파일, 파이프, 소켓은 풀지 않습니다.</translation>
        </message>
        <message>
            <source>The file name is too long.</source>
            <extracomment>English: The file name is too long.</extracomment>
            <translation>파일 이름이 너무 깁니다.</translation>
        </message>
        <message>
            <source>There is not enough memory.</source>
            <extracomment>English: There is not enough memory.</extracomment>
            <translation>메모리가 부족합니다.</translation>
        </message>
        <message>
            <source>The item is encrypted with a method that Tarnvale cannot decrypt.</source>
            <extracomment>English: The item is encrypted with a method that Tarnvale cannot decrypt.</extracomment>
            <translation>이 항목은 Tarnvale이 해독할 수 없는 방식으로 암호화되어 있습니다.</translation>
        </message>
        <message>
            <source>An item with the same name already exists.</source>
            <extracomment>English: An item with the same name already exists.</extracomment>
            <translation>같은 이름의 항목이 이미 있습니다.</translation>
        </message>
        <message>
            <source>The file that the link refers to was not extracted.</source>
            <extracomment>English: The file that the link refers to was not extracted.</extracomment>
            <translation>링크가 가리키는 파일이 풀리지 않았습니다.</translation>
        </message>
        <message>
            <source>This archive needs a program that is not installed.</source>
            <extracomment>English: This archive needs a program that is not installed.</extracomment>
            <translation>이 압축 파일에는 설치되어 있지 않은 프로그램이 필요합니다.</translation>
        </message>
        <message>
            <source>This version of the archive format is not supported.</source>
            <extracomment>English: This version of the archive format is not supported.</extracomment>
            <translation>이 버전의 압축 파일 형식은 지원하지 않습니다.</translation>
        </message>
        <message>
            <source>The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</source>
            <extracomment>English: The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</extracomment>
            <translation>이 압축 파일은 원래 담을 수 있는 크기보다 훨씬 크게 풀립니다. 디스크를 가득 채우려는 파일일 수 있습니다.</translation>
        </message>
        <message>
            <source>this StuffIt X archive cannot be read: the format is not publicly documented</source>
            <extracomment>English: This StuffIt X archive cannot be read: the format is not publicly documented.</extracomment>
            <translation>이 StuffIt X 압축 파일은 읽을 수 없습니다. 형식이 공개되어 있지 않습니다.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveManageController</name>
        <message>
            <source>"%1" is missing.</source>
            <extracomment>English: “%1” is missing.</extracomment>
            <translation>‘%1’이(가) 없습니다.</translation>
        </message>
        <message>
            <source>This archive needs the program "%1" (package %2), which is not installed.</source>
            <extracomment>English: This archive needs the program “%1” (package %2), which is not installed.</extracomment>
            <translation>이 압축 파일에는 설치되어 있지 않은 ‘%1’ 프로그램(%2 패키지)이 필요합니다.</translation>
        </message>
        <message>
            <source>"%1" could not be found.</source>
            <extracomment>English: “%1” could not be found.</extracomment>
            <translation>‘%1’을(를) 찾을 수 없습니다.</translation>
        </message>
        <message>
            <source>DO NOT support unarchive the archive "%1" due to the format error.</source>
            <extracomment>English: “%1” cannot be extracted: it is not an archive, or its format is not supported.</extracomment>
            <translation>‘%1’의 압축을 풀 수 없습니다. 압축 파일이 아니거나 지원하지 않는 형식입니다.</translation>
        </message>
        <message>
            <source>ERROR happened while reading the contents of the file "%1": %2</source>
            <extracomment>English: Could not read the contents of “%1”. %2</extracomment>
            <translation>‘%1’의 내용을 읽을 수 없습니다. %2</translation>
        </message>
        <message>
            <source>The destination folder "%1" does not exist.</source>
            <extracomment>English: The destination folder “%1” does not exist.</extracomment>
            <translation>대상 폴더 ‘%1’이(가) 없습니다.</translation>
        </message>
        <message>
            <source>ERROR happened while extracting the contents of the file "%1": %2</source>
            <extracomment>English: Could not extract “%1”. %2</extracomment>
            <translation>‘%1’의 압축을 풀 수 없습니다. %2</translation>
        </message>
        <message>
            <source>"%1" needs a password.</source>
            <extracomment>English: “%1” needs a password.</extracomment>
            <translation>‘%1’에는 암호가 필요합니다.</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from the archive "%2":
%3</source>
            <extracomment>English: Could not extract “%1” from “%2”.
%3</extracomment>
            <translation>‘%2’에서 ‘%1’을(를) 풀 수 없습니다.
%3</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from archive "%2": %3</source>
            <extracomment>English: Could not extract “%1” from “%2”. %3</extracomment>
            <translation>‘%2’에서 ‘%1’을(를) 풀 수 없습니다. %3</translation>
        </message>
        <message>
            <source>The file "%1" in the archive "%2" has grown to %3, more than the %4 that the archive could plausibly hold. It may be meant to fill the disk.</source>
            <extracomment>English: “%1” in “%2” has grown to %3, more than the %4 that its archive could plausibly hold. It may be meant to fill the disk. Keep going?</extracomment>
            <translation>‘%2’의 ‘%1’이(가) %3(으)로 커졌습니다. 압축 파일이 담을 수 있는 %4보다 큽니다. 디스크를 가득 채우려는 파일일 수 있습니다. 계속하시겠습니까?</translation>
        </message>
        <message>
            <source>The extracted items could not be moved to "%1". They were kept in "%2".</source>
            <extracomment>English: The extracted items could not be moved to “%1”. They were kept in “%2”.</extracomment>
            <translation>푼 항목을 ‘%1’(으)로 옮길 수 없습니다. 항목은 ‘%2’에 남아 있습니다.</translation>
        </message>
        <message numerus="yes">
            <source>%n entries are missing: %1.</source>
            <extracomment>English: %n entry is missing: %1. | %n entries are missing: %1.</extracomment>
            <translation>
                <numerusform>항목 %n개가 없습니다: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>and %n more</source>
            <extracomment>English: and %n more | and %n more</extracomment>
            <translation>
                <numerusform>외 %n개</numerusform>
            </translation>
        </message>
        <message>
            <source>"%1" could not be read to its end, so what was extracted into "%2" is incomplete.</source>
            <extracomment>English: “%1” could not be read to its end, so what was extracted into “%2” is incomplete.</extracomment>
            <translation>‘%1’을(를) 끝까지 읽을 수 없어서 ‘%2’에 푼 내용이 불완전합니다.</translation>
        </message>
        <message>
            <source>The contents are in "%1".</source>
            <extracomment>English: The contents are in “%1”.</extracomment>
            <translation>내용은 ‘%1’에 있습니다.</translation>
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
                <numerusform>파일 %Ln개 모두 이상이 없습니다</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files are damaged: %1.</source>
            <extracomment>English: %Ln file is damaged: %1. | %Ln files are damaged: %1.</extracomment>
            <translation>
                <numerusform>파일 %Ln개가 손상되었습니다: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files could not be checked: %1.</source>
            <extracomment>English: %Ln file could not be checked: %1. | %Ln files could not be checked: %1.</extracomment>
            <translation>
                <numerusform>파일 %Ln개를 검사할 수 없습니다: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The other %Ln files are intact.</source>
            <extracomment>English: The other file is intact. | The other %Ln files are intact.</extracomment>
            <translation>
                <numerusform>나머지 파일 %Ln개는 이상이 없습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive could not be tested: %1</source>
            <extracomment>English: The archive could not be tested. %1</extracomment>
            <translation>압축 파일을 검사할 수 없습니다. %1</translation>
        </message>
        <message>
            <source>The archive could not be read to its end: %1</source>
            <extracomment>English: The archive could not be read to its end. %1</extracomment>
            <translation>압축 파일을 끝까지 읽을 수 없습니다. %1</translation>
        </message>
    </context>
    <context>
        <name>ORArchivePropertiesWindow</name>
        <message>
            <source>Properties</source>
            <extracomment>English: Properties</extracomment>
            <translation>속성</translation>
        </message>
        <message>
            <source>Archive:</source>
            <extracomment>English: Archive:</extracomment>
            <translation>압축 파일:</translation>
        </message>
        <message>
            <source>Format:</source>
            <extracomment>English: Format:</extracomment>
            <translation>형식:</translation>
        </message>
        <message>
            <source>Methods:</source>
            <extracomment>English: Methods:</extracomment>
            <translation>압축 방식:</translation>
        </message>
        <message>
            <source>Volumes:</source>
            <extracomment>English: Volumes:</extracomment>
            <translation>볼륨:</translation>
        </message>
        <message>
            <source>Size on disk:</source>
            <extracomment>English: Size on disk:</extracomment>
            <translation>디스크의 크기:</translation>
        </message>
        <message>
            <source>Unpacked size:</source>
            <extracomment>English: Unpacked size:</extracomment>
            <translation>푼 크기:</translation>
        </message>
        <message>
            <source>Contents:</source>
            <extracomment>English: Contents:</extracomment>
            <translation>내용:</translation>
        </message>
        <message>
            <source>Encrypted:</source>
            <extracomment>English: Encrypted:</extracomment>
            <translation>암호화:</translation>
        </message>
        <message>
            <source>Created by:</source>
            <extracomment>English: Created by:</extracomment>
            <translation>만든 프로그램:</translation>
        </message>
        <message>
            <source>Comment:</source>
            <extracomment>English: Comment:</extracomment>
            <translation>주석:</translation>
        </message>
        <message>
            <source>SHA-256:</source>
            <extracomment>English: SHA-256:</extracomment>
            <translation>SHA-256:</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>중지</translation>
        </message>
        <message>
            <source>Properties of "%1"</source>
            <extracomment>English: Properties of “%1”</extracomment>
            <translation>‘%1’ 속성</translation>
        </message>
        <message>
            <source>Reading…</source>
            <extracomment>English: Reading…</extracomment>
            <translation>읽는 중…</translation>
        </message>
        <message>
            <source>Waiting…</source>
            <extracomment>English: Waiting…</extracomment>
            <translation>기다리는 중…</translation>
        </message>
        <message numerus="yes">
            <source>%Ln files</source>
            <extracomment>English: %Ln file | %Ln files</extracomment>
            <translation>
                <numerusform>파일 %Ln개</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln folders</source>
            <extracomment>English: %Ln folder | %Ln folders</extracomment>
            <translation>
                <numerusform>폴더 %Ln개</numerusform>
            </translation>
        </message>
        <message>
            <source>Unknown</source>
            <extracomment>English: Unknown</extracomment>
            <translation>알 수 없음</translation>
        </message>
        <message>
            <source>(compressed to %1 %)</source>
            <extracomment>English: (compressed to %1 %)</extracomment>
            <translation>(%1%로 압축됨)</translation>
        </message>
        <message>
            <source>Yes, the names too</source>
            <extracomment>English: Yes, the names too</extracomment>
            <translation>예, 이름까지</translation>
        </message>
        <message numerus="yes">
            <source>Yes, %Ln files, but not the names</source>
            <extracomment>English: Yes, %Ln file, but not the names | Yes, %Ln files, but not the names</extracomment>
            <translation>
                <numerusform>예, 파일 %Ln개 (이름은 제외)</numerusform>
            </translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>아니요</translation>
        </message>
        <message>
            <source>Not recorded</source>
            <extracomment>English: Not recorded</extracomment>
            <translation>기록 없음</translation>
        </message>
        <message numerus="yes">
            <source>%Ln volumes: %1</source>
            <extracomment>English: %Ln volume: %1 | %Ln volumes: %1</extracomment>
            <translation>
                <numerusform>볼륨 %Ln개: %1</numerusform>
            </translation>
        </message>
        <message>
            <source>One file</source>
            <extracomment>English: One file</extracomment>
            <translation>파일 하나</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>English: None</extracomment>
            <translation>없음</translation>
        </message>
        <message>
            <source>Computing…</source>
            <extracomment>English: Computing…</extracomment>
            <translation>계산하는 중…</translation>
        </message>
        <message>
            <source>Stopped</source>
            <extracomment>English: Stopped</extracomment>
            <translation>중지됨</translation>
        </message>
        <message>
            <source>The file could not be read.</source>
            <extracomment>English: The file could not be read.</extracomment>
            <translation>파일을 읽을 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTaskView</name>
        <message numerus="yes">
            <source>%1 (+%n more)</source>
            <extracomment>English: %1 and %n more volume | %1 and %n more volumes</extracomment>
            <translation>
                <numerusform>%1 외 볼륨 %n개</numerusform>
            </translation>
        </message>
        <message>
            <source>Preparing to extract "%1"</source>
            <extracomment>English: Preparing to extract “%1”…</extracomment>
            <translation>‘%1’의 압축 풀기를 준비하는 중…</translation>
        </message>
        <message>
            <source>Extracting "%1"</source>
            <extracomment>English: Extracting “%1”</extracomment>
            <translation>‘%1’의 압축을 푸는 중</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>중지</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>계속</translation>
        </message>
        <message>
            <source>Keep going</source>
            <extracomment>English: Keep going</extracomment>
            <translation>그래도 계속</translation>
        </message>
        <message>
            <source>Enter a PASSWORD to open the archive "%1".</source>
            <extracomment>English: Enter the password for “%1”</extracomment>
            <translation>‘%1’의 암호를 입력하십시오</translation>
        </message>
        <message>
            <source>Choose the encoding of the file names in the archive "%1":</source>
            <extracomment>English: Choose how the file names in “%1” are encoded:</extracomment>
            <translation>‘%1’의 파일 이름 인코딩을 선택하십시오:</translation>
        </message>
        <message>
            <source>Preparing to test "%1"</source>
            <extracomment>English: Preparing to test “%1”…</extracomment>
            <translation>‘%1’ 검사를 준비하는 중…</translation>
        </message>
        <message>
            <source>Testing "%1"</source>
            <extracomment>English: Testing “%1”</extracomment>
            <translation>‘%1’ 검사하는 중</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTreeModel</name>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>이름</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>크기</translation>
        </message>
        <message>
            <source>Modified</source>
            <extracomment>English: Modified</extracomment>
            <translation>수정한 날짜</translation>
        </message>
    </context>
    <context>
        <name>ORBaseViewCter</name>
        <message>
            <source>Opened "%1".</source>
            <extracomment>English: Opened “%1”.</extracomment>
            <translation>‘%1’을(를) 열었습니다.</translation>
        </message>
        <message>
            <source>No application is set up to open "%1".</source>
            <extracomment>English: No application is set up to open “%1”.</extracomment>
            <translation>‘%1’을(를) 열 응용 프로그램이 설정되어 있지 않습니다.</translation>
        </message>
        <message>
            <source>No application is set up to open "%1" (%2).</source>
            <extracomment>English: No application is set up to open “%1” (%2).</extracomment>
            <translation>‘%1’(%2)을(를) 열 응용 프로그램이 설정되어 있지 않습니다.</translation>
        </message>
    </context>
    <context>
        <name>ORCompressionJob</name>
        <message>
            <source>There is nothing to compress.</source>
            <extracomment>English: There is nothing to compress.</extracomment>
            <translation>압축할 것이 없습니다.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be written.</source>
            <extracomment>English: Archives of the kind “%1” cannot be written.</extracomment>
            <translation>‘%1’ 종류의 압축 파일은 만들 수 없습니다.</translation>
        </message>
        <message>
            <source>There is nothing to compress: every item is among the names left out.</source>
            <extracomment>English: There is nothing to compress: every item is among the names left out.</extracomment>
            <translation>압축할 것이 없습니다. 모든 항목이 제외할 이름에 해당합니다.</translation>
        </message>
        <message>
            <source>Volumes must hold at least 64 KB.</source>
            <extracomment>English: Volumes must hold at least 64 KB.</extracomment>
            <translation>볼륨은 64 KB 이상이어야 합니다.</translation>
        </message>
        <message>
            <source>The archive “%1” could not be written: %2</source>
            <extracomment>English: The archive “%1” could not be written: %2</extracomment>
            <translation>압축 파일 ‘%1’을(를) 쓸 수 없습니다: %2</translation>
        </message>
        <message>
            <source>“%1” could not be compressed: %2</source>
            <extracomment>English: “%1” could not be compressed: %2</extracomment>
            <translation>‘%1’을(를) 압축할 수 없습니다: %2</translation>
        </message>
    </context>
    <context>
        <name>ORDBusService</name>
        <message>
            <source>“%1” is not an absolute path.</source>
            <extracomment>English: “%1” is not an absolute path.</extracomment>
            <translation>‘%1’은(는) 절대 경로가 아닙니다.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot list archives yet.</source>
            <extracomment>English: This version of Tarnvale cannot list archives yet.</extracomment>
            <translation>이 버전의 Tarnvale은 아직 압축 파일 목록을 표시할 수 없습니다.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot compress files yet.</source>
            <extracomment>English: This version of Tarnvale cannot compress files yet.</extracomment>
            <translation>이 버전의 Tarnvale은 아직 파일을 압축할 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>OREncodePopButton</name>
        <message>
            <source>AUTO Dectect</source>
            <extracomment>English: Detect automatically</extracomment>
            <translation>자동 감지</translation>
        </message>
        <message>
            <source>Default encoding</source>
            <extracomment>English: Default encoding</extracomment>
            <translation>기본 인코딩</translation>
        </message>
    </context>
    <context>
        <name>OREncodeView</name>
        <message>
            <source>Choose the encoding of the file names in this archive:</source>
            <extracomment>English: Choose how the file names in this archive are encoded:</extracomment>
            <translation>이 압축 파일의 파일 이름 인코딩을 선택하십시오:</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>중지</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>계속</translation>
        </message>
    </context>
    <context>
        <name>ORExtractionProgress</name>
        <message numerus="yes">
            <source>%n second(s) left</source>
            <extracomment>English: %n second left | %n seconds left</extracomment>
            <translation>
                <numerusform>%n초 남음</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) left</source>
            <extracomment>English: %n minute left | %n minutes left</extracomment>
            <translation>
                <numerusform>%n분 남음</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 h %2 min left</source>
            <extracomment>English: %1 h %2 min left</extracomment>
            <translation>%1시간 %2분 남음</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <extracomment>English: %1 of %2</extracomment>
            <translation>%1 / %2</translation>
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
            <translation>%1/초</translation>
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
            <translation>읽는 동안 파일이 바뀌었습니다.</translation>
        </message>
    </context>
    <context>
        <name>ORFormatTable</name>
        <message>
            <source>Tarnvale cannot change archives of this kind.</source>
            <extracomment>English: Tarnvale cannot change archives of this kind.</extracomment>
            <translation>Tarnvale은 이 종류의 압축 파일을 바꿀 수 없습니다.</translation>
        </message>
        <message>
            <source>Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</source>
            <extracomment>English: Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</extracomment>
            <translation>Tarnvale은 %1 압축 파일을 읽을 수 있지만 바꿀 수는 없습니다. zip, 7z, tar 압축 파일(gzip, bzip2, xz, zstd로 압축한 것 포함)만 바꿀 수 있습니다.</translation>
        </message>
    </context>
    <context>
        <name>ORLibarchiveWriter</name>
        <message>
            <source>The file changed while it was being read.</source>
            <extracomment>English: The file changed while it was being read.</extracomment>
            <translation>읽는 동안 파일이 바뀌었습니다.</translation>
        </message>
        <message>
            <source>It is a hard link to “%1”, which would be gone.</source>
            <extracomment>English: It is a hard link to “%1”, which would be gone.</extracomment>
            <translation>‘%1’에 대한 하드 링크이므로 대상이 사라지게 됩니다.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be changed.</source>
            <extracomment>English: Archives of the kind “%1” cannot be changed.</extracomment>
            <translation>‘%1’ 종류의 압축 파일은 바꿀 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>ORMainMenu</name>
        <message>
            <source>&amp;Open Archive…</source>
            <extracomment>English: &amp;Open Archive…</extracomment>
            <translation>압축 파일 열기(&amp;O)…</translation>
        </message>
        <message>
            <source>Extract &amp;Here…</source>
            <extracomment>English: Extract &amp;Here…</extracomment>
            <translation>여기에 풀기(&amp;H)…</translation>
        </message>
        <message>
            <source>Ctrl+E</source>
            <extracomment>English: Ctrl+E</extracomment>
            <translation>Ctrl+E</translation>
        </message>
        <message>
            <source>Extract to &amp;Desktop…</source>
            <extracomment>English: Extract to &amp;Desktop…</extracomment>
            <translation>바탕 화면에 풀기(&amp;D)…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+D</source>
            <extracomment>English: Ctrl+Shift+D</extracomment>
            <translation>Ctrl+Shift+D</translation>
        </message>
        <message>
            <source>Extract &amp;to…</source>
            <extracomment>English: Extract &amp;to…</extracomment>
            <translation>다른 위치에 풀기(&amp;T)…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+E</source>
            <extracomment>English: Ctrl+Shift+E</extracomment>
            <translation>Ctrl+Shift+E</translation>
        </message>
        <message>
            <source>&amp;Compress…</source>
            <extracomment>English: &amp;Compress…</extracomment>
            <translation>압축(&amp;C)…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+C</source>
            <extracomment>English: Ctrl+Shift+C</extracomment>
            <translation>Ctrl+Shift+C</translation>
        </message>
        <message>
            <source>Open &amp;Winmail…</source>
            <extracomment>English: Open &amp;Winmail…</extracomment>
            <translation>Winmail 열기(&amp;W)…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+O</source>
            <extracomment>English: Ctrl+Shift+O</extracomment>
            <translation>Ctrl+Shift+O</translation>
        </message>
        <message>
            <source>&amp;Preferences…</source>
            <extracomment>English: &amp;Preferences…</extracomment>
            <translation>기본 설정(&amp;P)…</translation>
        </message>
        <message>
            <source>Ctrl+,</source>
            <extracomment>English: Ctrl+,</extracomment>
            <translation>Ctrl+,</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <extracomment>English: &amp;Quit</extracomment>
            <translation>끝내기(&amp;Q)</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <extracomment>English: Select &amp;All</extracomment>
            <translation>모두 선택(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;Extract</source>
            <extracomment>English: &amp;Extract</extracomment>
            <translation>압축 풀기(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;Compress</source>
            <extracomment>English: &amp;Compress</extracomment>
            <translation>압축(&amp;C)</translation>
        </message>
        <message>
            <source>&amp;Winmail</source>
            <extracomment>English: &amp;Winmail</extracomment>
            <translation>Winmail(&amp;W)</translation>
        </message>
        <message>
            <source>&amp;Task Window</source>
            <extracomment>English: &amp;Task Window</extracomment>
            <translation>작업 창(&amp;T)</translation>
        </message>
        <message>
            <source>Ctrl+T</source>
            <extracomment>English: Ctrl+T</extracomment>
            <translation>Ctrl+T</translation>
        </message>
        <message>
            <source>&amp;Main Window</source>
            <extracomment>English: &amp;Main Window</extracomment>
            <translation>주 창(&amp;M)</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <extracomment>English: Ctrl+0</extracomment>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>&amp;How to Use</source>
            <extracomment>English: &amp;How to Use</extracomment>
            <translation>사용법(&amp;H)</translation>
        </message>
        <message>
            <source>&amp;About Tarnvale</source>
            <extracomment>English: &amp;About Tarnvale</extracomment>
            <translation>Tarnvale 정보(&amp;A)</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <extracomment>English: &amp;File</extracomment>
            <translation>파일(&amp;F)</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <extracomment>English: &amp;Edit</extracomment>
            <translation>편집(&amp;E)</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <extracomment>English: &amp;View</extracomment>
            <translation>보기(&amp;V)</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <extracomment>English: &amp;Window</extracomment>
            <translation>창(&amp;W)</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <extracomment>English: &amp;Help</extracomment>
            <translation>도움말(&amp;H)</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <extracomment>English: Select an archive to browse</extracomment>
            <translation>탐색할 압축 파일 선택</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>열기</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <extracomment>English: Select files and folders to compress</extracomment>
            <translation>압축할 파일과 폴더 선택</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>추가</translation>
        </message>
        <message>
            <source>Select a winmail.dat file or a mail</source>
            <extracomment>English: Select a winmail.dat file or a mail</extracomment>
            <translation>winmail.dat 파일 또는 메일 선택</translation>
        </message>
        <message>
            <source>How to Use Tarnvale</source>
            <extracomment>English: How to Use Tarnvale</extracomment>
            <translation>Tarnvale 사용법</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</source>
            <extracomment>English: &lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</extracomment>
            <translation>&lt;h3&gt;압축 풀기&lt;/h3&gt;&lt;p&gt;압축 파일을 ‘압축 풀기’ 창에 놓으면 내용을 볼 수 있습니다. ‘파일’ 메뉴에서 ‘여기에 풀기’, ‘바탕 화면에 풀기’, ‘다른 위치에 풀기…’를 선택할 수도 있습니다. 묻지 않고 압축을 풀 위치는 기본 설정에서 정합니다.&lt;/p&gt;&lt;h3&gt;압축&lt;/h3&gt;&lt;p&gt;파일과 폴더를 ‘압축’ 창에 놓고, 압축 파일 종류와 원하면 암호를 고른 다음 ‘압축’을 누르십시오.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;winmail.dat 파일이나 메일을 ‘Winmail’ 창에 놓으면 메시지를 읽고 딸린 파일을 저장할 수 있습니다.&lt;/p&gt;&lt;p&gt;작업 창에는 진행 중인 모든 압축 풀기가 표시됩니다.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Qt %1</source>
            <extracomment>English: Qt %1</extracomment>
            <translation>Qt %1</translation>
        </message>
        <message>
            <source>7-Zip: not installed</source>
            <extracomment>English: 7-Zip: not installed</extracomment>
            <translation>7-Zip: 설치되지 않음</translation>
        </message>
        <message>
            <source>About Tarnvale</source>
            <extracomment>English: About Tarnvale</extracomment>
            <translation>Tarnvale 정보</translation>
        </message>
        <message>
            <source>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</source>
            <extracomment>English: &lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</extracomment>
            <translation>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;압축 파일을 풀고, 탐색하고, 만들며 winmail.dat 파일을 엽니다.</translation>
        </message>
        <message>
            <source>Te&amp;st Archive…</source>
            <extracomment>English: Te&amp;st Archive…</extracomment>
            <translation>압축 파일 검사(&amp;S)…</translation>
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
            <translation>기능</translation>
        </message>
    </context>
    <context>
        <name>ORNotifier</name>
        <message>
            <source>Open folder</source>
            <extracomment>English: Open folder</extracomment>
            <translation>폴더 열기</translation>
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
            <translation>이름</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>크기</translation>
        </message>
    </context>
    <context>
        <name>ORPackViewController</name>
        <message>
            <source>Drop files and folders here to compress them</source>
            <extracomment>English: Drop files and folders here to compress them</extracomment>
            <translation>압축할 파일과 폴더를 여기에 놓으십시오</translation>
        </message>
        <message>
            <source>Add Files or Folders…</source>
            <extracomment>English: Add Files or Folders…</extracomment>
            <translation>파일 또는 폴더 추가…</translation>
        </message>
        <message>
            <source>Kind:</source>
            <extracomment>English: Kind:</extracomment>
            <translation>종류:</translation>
        </message>
        <message>
            <source>Archive name:</source>
            <extracomment>English: Archive name:</extracomment>
            <translation>압축 파일 이름:</translation>
        </message>
        <message>
            <source>Each folder gets its own archive, and the files one together.</source>
            <extracomment>English: Each folder gets its own archive, and the files one together.</extracomment>
            <translation>폴더마다 압축 파일을 따로 만들고, 파일은 하나로 묶습니다.</translation>
        </message>
        <message>
            <source>Password:</source>
            <extracomment>English: Password:</extracomment>
            <translation>암호:</translation>
        </message>
        <message>
            <source>No password</source>
            <extracomment>English: No password</extracomment>
            <translation>암호 없음</translation>
        </message>
        <message>
            <source>Show password</source>
            <extracomment>English: Show password</extracomment>
            <translation>암호 표시</translation>
        </message>
        <message>
            <source>Confirm:</source>
            <extracomment>English: Confirm:</extracomment>
            <translation>확인:</translation>
        </message>
        <message>
            <source>Show in folder</source>
            <extracomment>English: Show in folder</extracomment>
            <translation>폴더에서 보기</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>English: Add…</extracomment>
            <translation>추가…</translation>
        </message>
        <message>
            <source>Add files and folders to the list</source>
            <extracomment>English: Add files and folders to the list</extracomment>
            <translation>목록에 파일과 폴더 추가</translation>
        </message>
        <message>
            <source>Clear list</source>
            <extracomment>English: Clear list</extracomment>
            <translation>목록 비우기</translation>
        </message>
        <message>
            <source>Compress…</source>
            <extracomment>English: Compress…</extracomment>
            <translation>압축…</translation>
        </message>
        <message>
            <source>The passwords do not match.</source>
            <extracomment>English: The passwords do not match.</extracomment>
            <translation>암호가 일치하지 않습니다.</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>목록을 비우시겠습니까? 목록만 비워지며 디스크에서 파일은 삭제되지 않습니다.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>예</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>아니요</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <extracomment>English: Select files and folders to compress</extracomment>
            <translation>압축할 파일과 폴더 선택</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>추가</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>대상 위치 선택</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>English: Compress</extracomment>
            <translation>압축</translation>
        </message>
        <message>
            <source>Please drag files and folers here!</source>
            <extracomment>English: There is nothing to compress yet: drop files and folders here, or add them with Add…</extracomment>
            <translation>아직 압축할 것이 없습니다. 파일과 폴더를 여기에 놓거나 ‘추가…’로 추가하십시오.</translation>
        </message>
        <message>
            <source>Compressing…</source>
            <extracomment>English: Compressing…</extracomment>
            <translation>압축하는 중…</translation>
        </message>
        <message>
            <source>Compressed into “%1”.</source>
            <extracomment>English: Compressed into “%1”.</extracomment>
            <translation>‘%1’(으)로 압축했습니다.</translation>
        </message>
        <message>
            <source>Compressed into %1.</source>
            <extracomment>English: Compressed into %1.</extracomment>
            <translation>%1(으)로 압축했습니다.</translation>
        </message>
        <message>
            <source>Compression finished</source>
            <extracomment>English: Compression finished</extracomment>
            <translation>압축을 마쳤습니다</translation>
        </message>
        <message>
            <source>Compression:</source>
            <extracomment>English: Compression:</extracomment>
            <translation>압축률:</translation>
        </message>
        <message>
            <source>Store keeps the files as they are; Best makes the smallest archive and takes longest</source>
            <extracomment>English: Store keeps the files as they are; Best makes the smallest archive and takes longest</extracomment>
            <translation>‘저장’은 파일을 그대로 보관하고, ‘최고’는 가장 작은 압축 파일을 만들지만 가장 오래 걸립니다</translation>
        </message>
        <message>
            <source>Solid archive</source>
            <extracomment>English: Solid archive</extracomment>
            <translation>솔리드 압축</translation>
        </message>
        <message>
            <source>Compresses the files as one block: a smaller archive, but taking out a single file takes longer</source>
            <extracomment>English: Compresses the files as one block: a smaller archive, but taking out a single file takes longer</extracomment>
            <translation>파일을 한 블록으로 압축합니다. 압축 파일은 작아지지만 파일 하나를 꺼내는 데 더 오래 걸립니다</translation>
        </message>
        <message>
            <source>Split into volumes of</source>
            <extracomment>English: Split into volumes of</extracomment>
            <translation>다음 크기의 볼륨으로 분할:</translation>
        </message>
        <message>
            <source> MB</source>
            <extracomment>English:  MB</extracomment>
            <translation> MB</translation>
        </message>
        <message>
            <source>Tarnvale and 7-Zip open the set from any volume.</source>
            <extracomment>English: Tarnvale and 7-Zip open the set from any volume.</extracomment>
            <translation>Tarnvale과 7-Zip은 어느 볼륨에서든 전체 세트를 열 수 있습니다.</translation>
        </message>
        <message>
            <source>Leave out files named</source>
            <extracomment>English: Leave out files named</extracomment>
            <translation>제외할 파일 이름:</translation>
        </message>
        <message>
            <source>Names separated by commas, left out at any depth; * stands for any characters and ? for one</source>
            <extracomment>English: Names separated by commas, left out at any depth; * stands for any characters and ? for one</extracomment>
            <translation>이름은 쉼표로 구분하며 모든 깊이에서 제외됩니다. *는 임의의 문자들, ?는 문자 하나를 뜻합니다</translation>
        </message>
        <message>
            <source>Encrypt file names</source>
            <extracomment>English: Encrypt file names</extracomment>
            <translation>파일 이름 암호화</translation>
        </message>
        <message>
            <source>Without the password, not even the names of the files can be read</source>
            <extracomment>English: Without the password, not even the names of the files can be read</extracomment>
            <translation>암호가 없으면 파일 이름조차 읽을 수 없습니다</translation>
        </message>
        <message>
            <source>Store</source>
            <extracomment>English: Store</extracomment>
            <translation>저장</translation>
        </message>
        <message>
            <source>Fast</source>
            <extracomment>English: Fast</extracomment>
            <translation>빠름</translation>
        </message>
        <message>
            <source>Normal</source>
            <extracomment>English: Normal</extracomment>
            <translation>보통</translation>
        </message>
        <message>
            <source>Best</source>
            <extracomment>English: Best</extracomment>
            <translation>최고</translation>
        </message>
        <message numerus="yes">
            <source>Compressed into %n files, “%1” to “%2”.</source>
            <extracomment>English: Compressed into %n file, “%1” to “%2”. | Compressed into %n files, “%1” to “%2”.</extracomment>
            <translation>
                <numerusform>파일 %n개(‘%1’ ~ ‘%2’)로 압축했습니다.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORPasswordView</name>
        <message>
            <source>Wrong password, try again</source>
            <extracomment>English: Wrong password, try again.</extracomment>
            <translation>암호가 틀렸습니다. 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>중지</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>계속</translation>
        </message>
        <message>
            <source>Apply to all archives</source>
            <extracomment>English: Use it for every archive of this batch</extracomment>
            <translation>이번 작업의 모든 압축 파일에 사용</translation>
        </message>
        <message>
            <source>Password encoding:</source>
            <extracomment>English: Password encoding:</extracomment>
            <translation>암호 인코딩:</translation>
        </message>
    </context>
    <context>
        <name>ORPrefsWindow</name>
        <message>
            <source>Preferences</source>
            <extracomment>English: Preferences</extracomment>
            <translation>기본 설정</translation>
        </message>
        <message>
            <source>Where opened archives are extracted</source>
            <extracomment>English: Where opened archives are extracted</extracomment>
            <translation>연 압축 파일을 풀 위치</translation>
        </message>
        <message>
            <source>Next to the archive</source>
            <extracomment>English: Next to the archive</extracomment>
            <translation>압축 파일과 같은 위치</translation>
        </message>
        <message>
            <source>Into this folder:</source>
            <extracomment>English: Into this folder:</extracomment>
            <translation>이 폴더:</translation>
        </message>
        <message>
            <source>Choose…</source>
            <extracomment>English: Choose…</extracomment>
            <translation>선택…</translation>
        </message>
        <message>
            <source>Ask each time</source>
            <extracomment>English: Ask each time</extracomment>
            <translation>매번 묻기</translation>
        </message>
        <message>
            <source>Extracted items</source>
            <extracomment>English: Extracted items</extracomment>
            <translation>푼 항목</translation>
        </message>
        <message>
            <source>Create a folder:</source>
            <extracomment>English: Create a folder:</extracomment>
            <translation>폴더 만들기:</translation>
        </message>
        <message>
            <source>Give a created folder the archive's modification date</source>
            <extracomment>English: Give a created folder the archive's modification date</extracomment>
            <translation>만든 폴더의 날짜를 압축 파일의 수정한 날짜로 지정</translation>
        </message>
        <message>
            <source>Change the date of a single item extracted without a folder</source>
            <extracomment>English: Change the date of a single item extracted without a folder</extracomment>
            <translation>폴더 없이 푼 단일 항목의 날짜 바꾸기</translation>
        </message>
        <message>
            <source>Move the archive to the Trash after an extraction without errors</source>
            <extracomment>English: Move the archive to the Trash after an extraction without errors</extracomment>
            <translation>오류 없이 푼 다음 압축 파일을 휴지통으로 옮기기</translation>
        </message>
        <message>
            <source>Show the extracted items in the file manager</source>
            <extracomment>English: Show the extracted items in the file manager</extracomment>
            <translation>푼 항목을 파일 관리자에서 보기</translation>
        </message>
        <message>
            <source>File names in archives</source>
            <extracomment>English: File names in archives</extracomment>
            <translation>압축 파일의 파일 이름</translation>
        </message>
        <message>
            <source>Encoding:</source>
            <extracomment>English: Encoding:</extracomment>
            <translation>인코딩:</translation>
        </message>
        <message>
            <source>Use a detected encoding without asking from:</source>
            <extracomment>English: Use a detected encoding without asking from:</extracomment>
            <translation>감지한 인코딩을 묻지 않고 사용할 신뢰도:</translation>
        </message>
        <message>
            <source>% confidence</source>
            <extracomment>English: % confidence</extracomment>
            <translation>% 이상</translation>
        </message>
        <message>
            <source>Main window</source>
            <extracomment>English: Main window</extracomment>
            <translation>주 창</translation>
        </message>
        <message>
            <source>List an opened archive's contents instead of extracting it</source>
            <extracomment>English: List an opened archive’s contents instead of extracting it</extracomment>
            <translation>연 압축 파일의 압축을 푸는 대신 내용 표시</translation>
        </message>
        <message>
            <source>Show the functions in a sidebar instead of tabs</source>
            <extracomment>English: Show the functions in a sidebar instead of tabs</extracomment>
            <translation>기능을 탭 대신 사이드바에 표시</translation>
        </message>
        <message>
            <source>Only when the archive holds more than one item</source>
            <extracomment>English: Only when the archive holds more than one item</extracomment>
            <translation>압축 파일에 항목이 둘 이상일 때만</translation>
        </message>
        <message>
            <source>Always</source>
            <extracomment>English: Always</extracomment>
            <translation>항상</translation>
        </message>
        <message>
            <source>Never</source>
            <extracomment>English: Never</extracomment>
            <translation>안 함</translation>
        </message>
        <message>
            <source>Close</source>
            <extracomment>English: Close</extracomment>
            <translation>닫기</translation>
        </message>
        <message>
            <source>Select the folder to extract archives into</source>
            <extracomment>English: Select the folder to extract archives into</extracomment>
            <translation>압축을 풀 폴더 선택</translation>
        </message>
        <message>
            <source>Choose</source>
            <extracomment>English: Choose</extracomment>
            <translation>선택</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewLoader</name>
        <message>
            <source>This file is too large to preview.</source>
            <extracomment>English: This file is too large to preview.</extracomment>
            <translation>이 파일은 너무 커서 미리 볼 수 없습니다.</translation>
        </message>
        <message>
            <source>This image cannot be read.</source>
            <extracomment>English: This image cannot be read.</extracomment>
            <translation>이 그림을 읽을 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewWindow</name>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>미리 보기</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>열기</translation>
        </message>
        <message>
            <source>Open with the default application</source>
            <extracomment>English: Open with the default application</extracomment>
            <translation>기본 응용 프로그램으로 열기</translation>
        </message>
        <message>
            <source>Only the first megabyte is shown.</source>
            <extracomment>English: Only the first megabyte is shown.</extracomment>
            <translation>처음 1 MB만 표시합니다.</translation>
        </message>
        <message>
            <source>This PDF document cannot be read.</source>
            <extracomment>English: This PDF document cannot be read.</extracomment>
            <translation>이 PDF 문서를 읽을 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>ORProgressOverlay</name>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>ORReadErrorView</name>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>확인</translation>
        </message>
    </context>
    <context>
        <name>ORTaskWindow</name>
        <message>
            <source>Tasks</source>
            <extracomment>English: Tasks</extracomment>
            <translation>작업</translation>
        </message>
        <message>
            <source>No jobs</source>
            <extracomment>English: No jobs</extracomment>
            <translation>작업 없음</translation>
        </message>
        <message numerus="yes">
            <source>Stop all jobs? %n job(s) have not finished yet.</source>
            <extracomment>English: Stop the job that has not finished yet? | Stop all %n jobs that have not finished yet?</extracomment>
            <translation>
                <numerusform>끝나지 않은 작업 %n개를 모두 중지하시겠습니까?</numerusform>
            </translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>예</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>아니요</translation>
        </message>
    </context>
    <context>
        <name>ORTransferText</name>
        <message>
            <source>%1 of %2</source>
            <extracomment>English: %1 of %2</extracomment>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>%1/s</source>
            <extracomment>English: %1/s</extracomment>
            <translation>%1/초</translation>
        </message>
        <message numerus="yes">
            <source>About %n second(s) left</source>
            <extracomment>English: About %n second left | About %n seconds left</extracomment>
            <translation>
                <numerusform>약 %n초 남음</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n minute(s) left</source>
            <extracomment>English: About %n minute left | About %n minutes left</extracomment>
            <translation>
                <numerusform>약 %n분 남음</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n hour(s) left</source>
            <extracomment>English: About %n hour left | About %n hours left</extracomment>
            <translation>
                <numerusform>약 %n시간 남음</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORUnarchiveErrorView</name>
        <message>
            <source>Ignore all errors</source>
            <extracomment>English: Skip later errors</extracomment>
            <translation>이후 오류 건너뛰기</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>중지</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>계속</translation>
        </message>
    </context>
    <context>
        <name>ORWinmailTreeModel</name>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>미리 보기</translation>
        </message>
        <message>
            <source>"%1" failed its checksum: it may be damaged.</source>
            <extracomment>English: “%1” failed its checksum: it may be damaged.</extracomment>
            <translation>‘%1’의 체크섬이 맞지 않습니다. 손상되었을 수 있습니다.</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>이름</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>크기</translation>
        </message>
    </context>
    <context>
        <name>ORWinmailViewController</name>
        <message>
            <source>Drop a winmail.dat file or a mail (.eml) here</source>
            <extracomment>English: Drop a winmail.dat file or a mail (.eml) here</extracomment>
            <translation>winmail.dat 파일이나 메일(.eml)을 여기에 놓으십시오</translation>
        </message>
        <message>
            <source>Its attachments and its text are listed here, to preview or to save.</source>
            <extracomment>English: Its attachments and its text are listed here, to preview or to save.</extracomment>
            <translation>첨부 파일과 본문이 여기에 표시되며, 미리 보거나 저장할 수 있습니다.</translation>
        </message>
        <message>
            <source>Message</source>
            <extracomment>English: Message</extracomment>
            <translation>메시지</translation>
        </message>
        <message>
            <source>The message has no text.</source>
            <extracomment>English: The message has no text.</extracomment>
            <translation>메시지에 본문이 없습니다.</translation>
        </message>
        <message>
            <source>Message Text</source>
            <extracomment>English: Message Text</extracomment>
            <translation>메시지 본문</translation>
        </message>
        <message>
            <source>Show or hide the text of the message</source>
            <extracomment>English: Show or hide the text of the message</extracomment>
            <translation>메시지 본문 표시 또는 숨기기</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>미리 보기</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <extracomment>English: Preview the selected file (Space)</extracomment>
            <translation>선택한 파일 미리 보기(Space)</translation>
        </message>
        <message>
            <source>Save…</source>
            <extracomment>English: Save…</extracomment>
            <translation>저장…</translation>
        </message>
        <message>
            <source>Save the selected files, or the whole message when none is selected</source>
            <extracomment>English: Save the selected files, or the whole message when none is selected</extracomment>
            <translation>선택한 파일을 저장하고, 선택한 것이 없으면 메시지 전체를 저장합니다</translation>
        </message>
        <message>
            <source>Save All…</source>
            <extracomment>English: Save All…</extracomment>
            <translation>모두 저장…</translation>
        </message>
        <message>
            <source>Save every listed file into a folder</source>
            <extracomment>English: Save every listed file into a folder</extracomment>
            <translation>목록의 모든 파일을 폴더에 저장</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>English: Clear</extracomment>
            <translation>비우기</translation>
        </message>
        <message>
            <source>No private folder can be made for the files of "%1".</source>
            <extracomment>English: No private folder can be made for the files of “%1”.</extracomment>
            <translation>‘%1’의 파일을 위한 개인 폴더를 만들 수 없습니다.</translation>
        </message>
        <message>
            <source>Decoding %1…</source>
            <extracomment>English: Decoding %1…</extracomment>
            <translation>%1 디코딩 중…</translation>
        </message>
        <message>
            <source>(no subject)</source>
            <extracomment>English: (no subject)</extracomment>
            <translation>(제목 없음)</translation>
        </message>
        <message>
            <source>From: %1 &lt;%2&gt;</source>
            <extracomment>English: From: %1 &lt;%2&gt;</extracomment>
            <translation>보낸 사람: %1 &lt;%2&gt;</translation>
        </message>
        <message>
            <source>From: %1</source>
            <extracomment>English: From: %1</extracomment>
            <translation>보낸 사람: %1</translation>
        </message>
        <message>
            <source>The mail "%1" holds no winmail.dat attachment.</source>
            <extracomment>English: The mail “%1” holds no winmail.dat attachment.</extracomment>
            <translation>메일 ‘%1’에 winmail.dat 첨부 파일이 없습니다.</translation>
        </message>
        <message>
            <source>DO NOT support the format of "%1" or FILE CORRUPTION!</source>
            <extracomment>English: “%1” is not in a supported format, or it is damaged.</extracomment>
            <translation>‘%1’은(는) 지원하지 않는 형식이거나 손상되었습니다.</translation>
        </message>
        <message>
            <source>Parts of "%1" failed their checksum; the listed files are not among them, but the message's details may be wrong.</source>
            <extracomment>English: Parts of “%1” failed their checksum; the listed files are not among them, but the message's details may be wrong.</extracomment>
            <translation>‘%1’의 일부가 체크섬 검사를 통과하지 못했습니다. 목록의 파일은 여기에 해당하지 않지만 메시지의 세부 정보가 틀릴 수 있습니다.</translation>
        </message>
        <message numerus="yes">
            <source>"%1" is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</source>
            <extracomment>English: “%1” is damaged: the file %2 failed its checksum and may be incomplete. It is marked in the list. | “%1” is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</extracomment>
            <translation>
                <numerusform>‘%1’이(가) 손상되었습니다. 파일 %n개가 체크섬 검사를 통과하지 못해 불완전할 수 있습니다: %2. 목록에 표시되어 있습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>목록을 비우시겠습니까? 목록만 비워지며 디스크에서 파일은 삭제되지 않습니다.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>예</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>아니요</translation>
        </message>
        <message>
            <source>Winmail</source>
            <extracomment>English: Winmail</extracomment>
            <translation>Winmail</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>대상 위치 선택</translation>
        </message>
        <message>
            <source>Save</source>
            <extracomment>English: Save</extracomment>
            <translation>저장</translation>
        </message>
        <message>
            <source>Saving…</source>
            <extracomment>English: Saving…</extracomment>
            <translation>저장하는 중…</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be saved.</source>
            <extracomment>English: %n item could not be saved. | %n items could not be saved.</extracomment>
            <translation>
                <numerusform>항목 %n개를 저장할 수 없습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items could not be saved:
%1</source>
            <extracomment>English: These items could not be saved:
%1</extracomment>
            <translation>다음 항목을 저장할 수 없습니다:
%1</translation>
        </message>
        <message>
            <source>Saved as "%1".</source>
            <extracomment>English: Saved as “%1”.</extracomment>
            <translation>‘%1’(으)로 저장했습니다.</translation>
        </message>
        <message numerus="yes">
            <source>Saved %n item(s) into "%1".</source>
            <extracomment>English: Saved %n item into “%1”. | Saved %n items into “%1”.</extracomment>
            <translation>
                <numerusform>항목 %n개를 ‘%1’에 저장했습니다.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORZipRewriter</name>
        <message>
            <source>Archives split into volumes cannot be changed.</source>
            <extracomment>English: Archives split into volumes cannot be changed.</extracomment>
            <translation>볼륨으로 분할된 압축 파일은 바꿀 수 없습니다.</translation>
        </message>
        <message>
            <source>The archive is damaged: its directory cannot be read.</source>
            <extracomment>English: The archive is damaged: its directory cannot be read.</extracomment>
            <translation>압축 파일이 손상되었습니다. 디렉터리를 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>The archive is damaged: it ends before its directory.</source>
            <extracomment>English: The archive is damaged: it ends before its directory.</extracomment>
            <translation>압축 파일이 손상되었습니다. 디렉터리보다 앞에서 끝납니다.</translation>
        </message>
        <message>
            <source>A name is too long for a zip archive.</source>
            <extracomment>English: A name is too long for a zip archive.</extracomment>
            <translation>zip 압축 파일에 쓰기에는 이름이 너무 깁니다.</translation>
        </message>
    </context>
    <context>
        <name>ORZipVolumes</name>
        <message>
            <source>The archive could not be cut into parts: its end is not that of a zip archive.</source>
            <extracomment>English: The archive could not be cut into parts: its end is not that of a zip archive.</extracomment>
            <translation>압축 파일을 여러 부분으로 나눌 수 없습니다. 끝부분이 zip 압축 파일의 끝이 아닙니다.</translation>
        </message>
        <message numerus="yes">
            <source>A zip archive can be cut into at most %n parts; choose larger parts.</source>
            <extracomment>English: A zip archive can be cut into at most %n part; choose larger parts. | A zip archive can be cut into at most %n parts; choose larger parts.</extracomment>
            <translation>
                <numerusform>zip 압축 파일은 최대 %n개 부분으로만 나눌 수 있습니다. 더 큰 크기를 선택하십시오.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ProgressView</name>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>WaitView</name>
        <message>
            <source>Waiting</source>
            <extracomment>English: Waiting</extracomment>
            <translation>대기 중</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>취소</translation>
        </message>
    </context>
</TS>
