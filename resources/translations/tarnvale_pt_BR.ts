<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
    <context>
        <name>AppDelegate</name>
        <message>
            <source>Select archives to extract</source>
            <extracomment>English: Select archives to extract</extracomment>
            <translation>Selecione os arquivos compactados a extrair</translation>
        </message>
        <message>
            <source>Extract</source>
            <extracomment>English: Extract</extracomment>
            <translation>Extrair</translation>
        </message>
        <message numerus="yes">
            <source>Please select the extracted destination for %n archives</source>
            <extracomment>English: Choose where to extract %n archive | Choose where to extract %n archives</extracomment>
            <translation>
                <numerusform>Escolha onde extrair %n arquivo compactado</numerusform>
                <numerusform>Escolha onde extrair %n arquivos compactados</numerusform>
            </translation>
        </message>
        <message>
            <source>Please select the extracted destination for "%1"</source>
            <extracomment>English: Choose where to extract “%1”</extracomment>
            <translation>Escolha onde extrair “%1”</translation>
        </message>
        <message numerus="yes">
            <source>Extracted “%1”, %n entries missing</source>
            <extracomment>English: Extracted “%1”, %n entry missing | Extracted “%1”, %n entries missing</extracomment>
            <translation>
                <numerusform>“%1” extraído, falta %n entrada</numerusform>
                <numerusform>“%1” extraído, faltam %n entradas</numerusform>
            </translation>
        </message>
        <message>
            <source>Extracted “%1”</source>
            <extracomment>English: Extracted “%1”</extracomment>
            <translation>“%1” extraído</translation>
        </message>
        <message>
            <source>The contents are in “%1”.</source>
            <extracomment>English: The contents are in “%1”.</extracomment>
            <translation>O conteúdo está em “%1”.</translation>
        </message>
        <message>
            <source>“%1” was extracted incompletely</source>
            <extracomment>English: “%1” was extracted incompletely</extracomment>
            <translation>“%1” foi extraído de forma incompleta</translation>
        </message>
        <message>
            <source>Nothing was extracted.</source>
            <extracomment>English: Nothing was extracted.</extracomment>
            <translation>Nada foi extraído.</translation>
        </message>
        <message>
            <source>“%1” could not be extracted</source>
            <extracomment>English: “%1” could not be extracted</extracomment>
            <translation>Não foi possível extrair “%1”</translation>
        </message>
        <message>
            <source>Select archives to test</source>
            <extracomment>English: Select archives to test</extracomment>
            <translation>Selecione os arquivos compactados a testar</translation>
        </message>
        <message>
            <source>Test</source>
            <extracomment>English: Test</extracomment>
            <translation>Testar</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <extracomment>English: %1: %2</extracomment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>“%1” is intact</source>
            <extracomment>English: “%1” is intact</extracomment>
            <translation>“%1” está íntegro</translation>
        </message>
        <message>
            <source>“%1” failed the test</source>
            <extracomment>English: “%1” failed the test</extracomment>
            <translation>“%1” falhou no teste</translation>
        </message>
    </context>
    <context>
        <name>CustomePanel</name>
        <message>
            <source>Archives</source>
            <extracomment>English: Archives</extracomment>
            <translation>Arquivos compactados</translation>
        </message>
    </context>
    <context>
        <name>DDDatDropView</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <extracomment>English: Only one archive at a time can be opened here.</extracomment>
            <translation>Só é possível abrir um arquivo compactado por vez aqui.</translation>
        </message>
        <message>
            <source>Only winmail.dat files and mail files (.eml) can be opened here.</source>
            <extracomment>English: Only winmail.dat files and mail files (.eml) can be opened here.</extracomment>
            <translation>Aqui só podem ser abertos arquivos winmail.dat e arquivos de e-mail (.eml).</translation>
        </message>
    </context>
    <context>
        <name>OR7zWriter</name>
        <message>
            <source>7-Zip ended with status %1.</source>
            <extracomment>English: 7-Zip ended with status %1.</extracomment>
            <translation>O 7-Zip terminou com o status %1.</translation>
        </message>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <extracomment>English: The 7-Zip program (7zz) is not installed.</extracomment>
            <translation>O programa 7-Zip (7zz) não está instalado.</translation>
        </message>
        <message>
            <source>A password cannot hold a line break.</source>
            <extracomment>English: A password cannot hold a line break.</extracomment>
            <translation>Uma senha não pode conter quebra de linha.</translation>
        </message>
        <message>
            <source>7-Zip stopped unexpectedly.</source>
            <extracomment>English: 7-Zip stopped unexpectedly.</extracomment>
            <translation>O 7-Zip parou inesperadamente.</translation>
        </message>
    </context>
    <context>
        <name>ORAlert</name>
        <message>
            <source>Information</source>
            <extracomment>English: Information</extracomment>
            <translation>Informação</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveCheck</name>
        <message>
            <source>The 7-Zip program (7zz) is not installed.</source>
            <extracomment>English: The 7-Zip program (7zz) is not installed.</extracomment>
            <translation>O programa 7-Zip (7zz) não está instalado.</translation>
        </message>
        <message>
            <source>The archive cannot be listed again.</source>
            <extracomment>English: The archive cannot be listed again.</extracomment>
            <translation>Não é possível listar o arquivo compactado novamente.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveContentsViewController</name>
        <message>
            <source>Extract</source>
            <extracomment>English: Extract</extracomment>
            <translation>Extrair</translation>
        </message>
        <message>
            <source>Extract the whole archive</source>
            <extracomment>English: Extract the whole archive</extracomment>
            <translation>Extrair o arquivo compactado inteiro</translation>
        </message>
        <message>
            <source>Extract selected</source>
            <extracomment>English: Extract selected</extracomment>
            <translation>Extrair seleção</translation>
        </message>
        <message>
            <source>Extract the selected items</source>
            <extracomment>English: Extract the selected items</extracomment>
            <translation>Extrair os itens selecionados</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Visualizar</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <extracomment>English: Preview the selected file (Space)</extracomment>
            <translation>Visualizar o arquivo selecionado (Espaço)</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>English: Clear</extracomment>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Search by name</source>
            <extracomment>English: Search by name</extracomment>
            <translation>Pesquisar por nome</translation>
        </message>
        <message>
            <source>Settings</source>
            <extracomment>English: Settings</extracomment>
            <translation>Configurações</translation>
        </message>
        <message>
            <source>Preferences</source>
            <extracomment>English: Preferences</extracomment>
            <translation>Preferências</translation>
        </message>
        <message>
            <source>?</source>
            <extracomment>English: ?</extracomment>
            <translation>?</translation>
        </message>
        <message>
            <source>How to use the browser</source>
            <extracomment>English: How to use the browser</extracomment>
            <translation>Como usar o navegador de arquivos compactados</translation>
        </message>
        <message>
            <source>The encoding of the file names in this archive is not known. Choose the one in which they read right:</source>
            <extracomment>English: The encoding of the file names in this archive is not known. Choose the one in which they read right:</extracomment>
            <translation>A codificação dos nomes de arquivos deste arquivo compactado é desconhecida. Escolha aquela em que eles aparecem corretamente:</translation>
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
            <translation>Este arquivo compactado está criptografado. Senha:</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>English: OK</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Drop an archive here to see what it holds</source>
            <extracomment>English: Drop an archive here to see what it holds</extracomment>
            <translation>Solte um arquivo compactado aqui para ver o que ele contém</translation>
        </message>
        <message>
            <source>Open Archive…</source>
            <extracomment>English: Open Archive…</extracomment>
            <translation>Abrir arquivo compactado…</translation>
        </message>
        <message>
            <source>Drop an archive here to extract it at once, or open one to see what it holds</source>
            <extracomment>English: Drop an archive here to extract it at once, or open one to see what it holds</extracomment>
            <translation>Solte um arquivo compactado aqui para extraí-lo na hora, ou abra um para ver o que ele contém</translation>
        </message>
        <message>
            <source>Wrong password, try again</source>
            <extracomment>English: Wrong password, try again.</extracomment>
            <translation>Senha incorreta, tente novamente.</translation>
        </message>
        <message>
            <source>Reading the archive…</source>
            <extracomment>English: Reading the archive…</extracomment>
            <translation>Lendo o arquivo compactado…</translation>
        </message>
        <message>
            <source>DO NOT support quicklook this archive, please close 'Preview an archive's file list without extraction' in Preferences Panel to extract directly</source>
            <extracomment>English: This archive cannot be shown before it is extracted. Turn off “List an opened archive’s contents instead of extracting it” in Preferences to extract it directly.</extracomment>
            <translation>Este arquivo compactado não pode ser exibido antes de ser extraído. Desative “Listar o conteúdo de um arquivo compactado aberto em vez de extraí-lo” nas Preferências para extraí-lo diretamente.</translation>
        </message>
        <message>
            <source>Checking the password…</source>
            <extracomment>English: Checking the password…</extracomment>
            <translation>Verificando a senha…</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>Limpar a lista? Somente a lista é esvaziada: nenhum arquivo é excluído do disco.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Não</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <extracomment>English: Select an archive to browse</extracomment>
            <translation>Selecione um arquivo compactado para navegar</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Drop an archive on this pane to see what it holds without extracting it: "List an opened archive's contents instead of extracting it" is on in Preferences.</source>
            <extracomment>English: Drop an archive on this pane to see what it holds without extracting it: “List an opened archive’s contents instead of extracting it” is on in Preferences.</extracomment>
            <translation>Solte um arquivo compactado neste painel para ver o que ele contém sem extraí-lo: “Listar o conteúdo de um arquivo compactado aberto em vez de extraí-lo” está ativado nas Preferências.</translation>
        </message>
        <message>
            <source>An archive dropped on this pane is extracted at once, to the destination of the settings: "List an opened archive's contents instead of extracting it" is off in Preferences. Open Archive… shows what an archive holds without extracting it.</source>
            <extracomment>English: An archive dropped on this pane is extracted at once, to the destination of the settings: “List an opened archive’s contents instead of extracting it” is off in Preferences. Open Archive… shows what an archive holds without extracting it.</extracomment>
            <translation>Um arquivo compactado solto neste painel é extraído na hora, para o destino das configurações: “Listar o conteúdo de um arquivo compactado aberto em vez de extraí-lo” está desativado nas Preferências. “Abrir arquivo compactado…” mostra o que um arquivo compactado contém sem extraí-lo.</translation>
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
            <translation>• “Extrair” grava o arquivo compactado inteiro no destino das configurações.
• “Extrair seleção” grava apenas os arquivos e pastas selecionados.
• Clique duas vezes em um arquivo (ou pressione Enter) para abri-lo com seu aplicativo.
• Selecione um arquivo e pressione Espaço (ou “Visualizar”) para vê-lo.
• Arraste arquivos ou pastas para fora da lista, para um gerenciador de arquivos, para copiá-los.
• Digite no campo de pesquisa para mostrar apenas os nomes que contêm o texto.</translation>
        </message>
        <message>
            <source>Extracting the whole archive: the task window shows the job.</source>
            <extracomment>English: Extracting the whole archive: the task window shows the job.</extracomment>
            <translation>Extraindo o arquivo compactado inteiro: a janela de tarefas mostra o trabalho.</translation>
        </message>
        <message>
            <source>Nothing to extract: the selected folders hold no files.</source>
            <extracomment>English: Nothing to extract: the selected folders hold no files.</extracomment>
            <translation>Nada a extrair: as pastas selecionadas não contêm arquivos.</translation>
        </message>
        <message numerus="yes">
            <source>Extracting %n file(s): the task window shows the job.</source>
            <extracomment>English: Extracting %n file: the task window shows the job. | Extracting %n files: the task window shows the job.</extracomment>
            <translation>
                <numerusform>Extraindo %n arquivo: a janela de tarefas mostra o trabalho.</numerusform>
                <numerusform>Extraindo %n arquivos: a janela de tarefas mostra o trabalho.</numerusform>
            </translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Escolha o destino</translation>
        </message>
        <message>
            <source>Extract...</source>
            <extracomment>English: Extracting…</extracomment>
            <translation>Extraindo…</translation>
        </message>
        <message>
            <source>The extraction was cancelled; what was written stays in "%1".</source>
            <extracomment>English: The extraction was cancelled; what was written stays in “%1”.</extracomment>
            <translation>A extração foi cancelada; o que foi gravado permanece em “%1”.</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be written.</source>
            <extracomment>English: %n item could not be written. | %n items could not be written.</extracomment>
            <translation>
                <numerusform>Não foi possível gravar %n item.</numerusform>
                <numerusform>Não foi possível gravar %n itens.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items could not be written:
%1</source>
            <extracomment>English: These items could not be written:
%1</extracomment>
            <translation>Não foi possível gravar estes itens:
%1</translation>
        </message>
        <message numerus="yes">
            <source>Extracted %n item(s) into "%1".</source>
            <extracomment>English: Extracted %n item into “%1”. | Extracted %n items into “%1”.</extracomment>
            <translation>
                <numerusform>%n item extraído em “%1”.</numerusform>
                <numerusform>%n itens extraídos em “%1”.</numerusform>
            </translation>
        </message>
        <message>
            <source>Extracted from "%1"</source>
            <extracomment>English: Extracted from “%1”</extracomment>
            <translation>Extraído de “%1”</translation>
        </message>
        <message>
            <source>Preparing the files…</source>
            <extracomment>English: Preparing the files…</extracomment>
            <translation>Preparando os arquivos…</translation>
        </message>
        <message>
            <source>Opening…</source>
            <extracomment>English: Opening…</extracomment>
            <translation>Abrindo…</translation>
        </message>
        <message>
            <source>This file is too large to preview.</source>
            <extracomment>English: This file is too large to preview.</extracomment>
            <translation>Este arquivo é grande demais para ser visualizado.</translation>
        </message>
        <message numerus="yes">
            <source>%n entries, %1 in all</source>
            <extracomment>English: %n entry, %1 in all | %n entries, %1 in all</extracomment>
            <translation>
                <numerusform>%n entrada, %1 no total</numerusform>
                <numerusform>%n entradas, %1 no total</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n entries read</source>
            <extracomment>English: %n entry read | %n entries read</extracomment>
            <translation>
                <numerusform>%n entrada lida</numerusform>
                <numerusform>%n entradas lidas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n items written</source>
            <extracomment>English: %n item written | %n items written</extracomment>
            <translation>
                <numerusform>%n item gravado</numerusform>
                <numerusform>%n itens gravados</numerusform>
            </translation>
        </message>
        <message>
            <source>Test</source>
            <extracomment>English: Test</extracomment>
            <translation>Testar</translation>
        </message>
        <message>
            <source>Check every file of the archive without extracting it</source>
            <extracomment>English: Check every file of the archive without extracting it</extracomment>
            <translation>Verificar cada arquivo do arquivo compactado sem extraí-lo</translation>
        </message>
        <message>
            <source>Testing "%1" in the task window.</source>
            <extracomment>English: Testing “%1” in the task window.</extracomment>
            <translation>Testando “%1” na janela de tarefas.</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>English: Add…</extracomment>
            <translation>Adicionar…</translation>
        </message>
        <message>
            <source>Add files and folders to the archive (into the selected folder)</source>
            <extracomment>English: Add files and folders to the archive (into the selected folder)</extracomment>
            <translation>Adicionar arquivos e pastas ao arquivo compactado (na pasta selecionada)</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <extracomment>English: New Folder…</extracomment>
            <translation>Nova pasta…</translation>
        </message>
        <message>
            <source>Make a new folder in the archive</source>
            <extracomment>English: Make a new folder in the archive</extracomment>
            <translation>Criar uma nova pasta no arquivo compactado</translation>
        </message>
        <message>
            <source>Rename…</source>
            <extracomment>English: Rename…</extracomment>
            <translation>Renomear…</translation>
        </message>
        <message>
            <source>Rename the selected item (F2)</source>
            <extracomment>English: Rename the selected item (F2)</extracomment>
            <translation>Renomear o item selecionado (F2)</translation>
        </message>
        <message>
            <source>Delete</source>
            <extracomment>English: Delete</extracomment>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Delete the selected items from the archive (Delete)</source>
            <extracomment>English: Delete the selected items from the archive (Delete)</extracomment>
            <translation>Excluir os itens selecionados do arquivo compactado (Delete)</translation>
        </message>
        <message>
            <source>Ignore</source>
            <extracomment>English: Ignore</extracomment>
            <translation>Ignorar</translation>
        </message>
        <message>
            <source>Update</source>
            <extracomment>English: Update</extracomment>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>The archive was not changed.</source>
            <extracomment>English: The archive was not changed.</extracomment>
            <translation>O arquivo compactado não foi alterado.</translation>
        </message>
        <message>
            <source>No archive is shown.</source>
            <extracomment>English: No archive is shown.</extracomment>
            <translation>Nenhum arquivo compactado é exibido.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written, so the archive cannot be changed.</source>
            <extracomment>English: The folder that holds the archive cannot be written, so the archive cannot be changed.</extracomment>
            <translation>Não é possível gravar na pasta que contém o arquivo compactado, por isso ele não pode ser alterado.</translation>
        </message>
        <message>
            <source>The archive is read-only, so it cannot be changed.</source>
            <extracomment>English: The archive is read-only, so it cannot be changed.</extracomment>
            <translation>O arquivo compactado é somente leitura, por isso não pode ser alterado.</translation>
        </message>
        <message numerus="yes">
            <source>… and %n more</source>
            <extracomment>English: … and %n more | … and %n more</extracomment>
            <translation>
                <numerusform>… e mais %n</numerusform>
                <numerusform>… e mais %n</numerusform>
            </translation>
        </message>
        <message>
            <source>Select files and folders to add to the archive</source>
            <extracomment>English: Select files and folders to add to the archive</extracomment>
            <translation>Selecione os arquivos e pastas a adicionar ao arquivo compactado</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>“%1” holds the archive itself and cannot be added to it.</source>
            <extracomment>English: “%1” holds the archive itself and cannot be added to it.</extracomment>
            <translation>“%1” contém o próprio arquivo compactado e não pode ser adicionado a ele.</translation>
        </message>
        <message>
            <source>“%1” cannot be added: an item of that name and another kind is already there.</source>
            <extracomment>English: “%1” cannot be added: an item of that name and another kind is already there.</extracomment>
            <translation>Não é possível adicionar “%1”: já existe ali um item com esse nome e de outro tipo.</translation>
        </message>
        <message numerus="yes">
            <source>Added %n item(s) to “%1”.</source>
            <extracomment>English: Added %n item to “%1”. | Added %n items to “%1”.</extracomment>
            <translation>
                <numerusform>%n item adicionado a “%1”.</numerusform>
                <numerusform>%n itens adicionados a “%1”.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items are already in “%1”; what is added takes their place:
%2</source>
            <extracomment>English: These items are already in “%1”; what is added takes their place:
%2</extracomment>
            <translation>Estes itens já estão em “%1”; o que for adicionado toma o lugar deles:
%2</translation>
        </message>
        <message>
            <source>Replace</source>
            <extracomment>English: Replace</extracomment>
            <translation>Substituir</translation>
        </message>
        <message>
            <source>New Folder</source>
            <extracomment>English: New Folder</extracomment>
            <translation>Nova pasta</translation>
        </message>
        <message>
            <source>New Folder %1</source>
            <extracomment>English: New Folder %1</extracomment>
            <translation>Nova pasta %1</translation>
        </message>
        <message>
            <source>Name of the new folder:</source>
            <extracomment>English: Name of the new folder:</extracomment>
            <translation>Nome da nova pasta:</translation>
        </message>
        <message>
            <source>A folder's name cannot be empty, “.” or “..”, or hold “/”.</source>
            <extracomment>English: A folder's name cannot be empty, “.” or “..”, or hold “/”.</extracomment>
            <translation>O nome de uma pasta não pode ser vazio, “.” ou “..”, nem conter “/”.</translation>
        </message>
        <message>
            <source>An item named “%1” is already there.</source>
            <extracomment>English: An item named “%1” is already there.</extracomment>
            <translation>Já existe um item chamado “%1”.</translation>
        </message>
        <message>
            <source>Made the folder “%1”.</source>
            <extracomment>English: Made the folder “%1”.</extracomment>
            <translation>Pasta “%1” criada.</translation>
        </message>
        <message>
            <source>Rename</source>
            <extracomment>English: Rename</extracomment>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>New name of “%1”:</source>
            <extracomment>English: New name of “%1”:</extracomment>
            <translation>Novo nome de “%1”:</translation>
        </message>
        <message>
            <source>A name cannot be empty, “.” or “..”, or hold “/”.</source>
            <extracomment>English: A name cannot be empty, “.” or “..”, or hold “/”.</extracomment>
            <translation>Um nome não pode ser vazio, “.” ou “..”, nem conter “/”.</translation>
        </message>
        <message>
            <source>Renamed “%1” to “%2”.</source>
            <extracomment>English: Renamed “%1” to “%2”.</extracomment>
            <translation>“%1” renomeado para “%2”.</translation>
        </message>
        <message>
            <source> (folder, with all it holds)</source>
            <extracomment>English:  (folder, with all it holds)</extracomment>
            <translation> (pasta, com tudo o que contém)</translation>
        </message>
        <message>
            <source>Deleting these items would leave the archive empty; to remove everything, delete the archive file.</source>
            <extracomment>English: Deleting these items would leave the archive empty; to remove everything, delete the archive file.</extracomment>
            <translation>Excluir estes itens deixaria o arquivo compactado vazio; para remover tudo, exclua o arquivo compactado.</translation>
        </message>
        <message>
            <source>Delete “%1” from “%2”? This cannot be undone.</source>
            <extracomment>English: Delete “%1” from “%2”? This cannot be undone.</extracomment>
            <translation>Excluir “%1” de “%2”? Isso não pode ser desfeito.</translation>
        </message>
        <message numerus="yes">
            <source>Delete these %n items from “%1”? This cannot be undone.
%2</source>
            <extracomment>English: Delete this item from “%1”? This cannot be undone.
%2 | Delete these %n items from “%1”? This cannot be undone.
%2</extracomment>
            <translation>
                <numerusform>Excluir este item de “%1”? Isso não pode ser desfeito.
%2</numerusform>
                <numerusform>Excluir estes %n itens de “%1”? Isso não pode ser desfeito.
%2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Deleted %n item(s).</source>
            <extracomment>English: Deleted %n item. | Deleted %n items.</extracomment>
            <translation>
                <numerusform>%n item excluído.</numerusform>
                <numerusform>%n itens excluídos.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive's password is needed to change it:</source>
            <extracomment>English: The archive's password is needed to change it:</extracomment>
            <translation>A senha do arquivo compactado é necessária para alterá-lo:</translation>
        </message>
        <message>
            <source>Writing the changed archive…</source>
            <extracomment>English: Writing the changed archive…</extracomment>
            <translation>Gravando o arquivo compactado alterado…</translation>
        </message>
        <message>
            <source>The change was cancelled; “%1” is as it was.</source>
            <extracomment>English: The change was cancelled; “%1” is as it was.</extracomment>
            <translation>A alteração foi cancelada; “%1” está como estava.</translation>
        </message>
        <message>
            <source>“%1” was not changed: %2</source>
            <extracomment>English: “%1” was not changed: %2</extracomment>
            <translation>“%1” não foi alterado: %2</translation>
        </message>
        <message>
            <source>“%1” was not changed: “%2” could not be read: %3</source>
            <extracomment>English: “%1” was not changed: “%2” could not be read: %3</extracomment>
            <translation>“%1” não foi alterado: não foi possível ler “%2”: %3</translation>
        </message>
        <message>
            <source>“%1” was not changed.</source>
            <extracomment>English: “%1” was not changed.</extracomment>
            <translation>“%1” não foi alterado.</translation>
        </message>
        <message>
            <source>Checking the changed archive…</source>
            <extracomment>English: Checking the changed archive…</extracomment>
            <translation>Verificando o arquivo compactado alterado…</translation>
        </message>
        <message>
            <source>Replacing the archive…</source>
            <extracomment>English: Replacing the archive…</extracomment>
            <translation>Substituindo o arquivo compactado…</translation>
        </message>
        <message>
            <source>“%1” was changed in another program. Update it in “%2”?</source>
            <extracomment>English: “%1” was changed in another program. Update it in “%2”?</extracomment>
            <translation>“%1” foi alterado em outro programa. Atualizá-lo em “%2”?</translation>
        </message>
        <message>
            <source>Updated “%1” in the archive.</source>
            <extracomment>English: Updated “%1” in the archive.</extracomment>
            <translation>“%1” atualizado no arquivo compactado.</translation>
        </message>
        <message>
            <source>Properties</source>
            <extracomment>English: Properties</extracomment>
            <translation>Propriedades</translation>
        </message>
        <message>
            <source>Show the archive's format, sizes, comment and checksum</source>
            <extracomment>English: Show the archive's format, sizes, comment and checksum</extracomment>
            <translation>Mostrar o formato, os tamanhos, o comentário e a soma de verificação do arquivo compactado</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveDrop</name>
        <message>
            <source>ONLY preview one archive at a time</source>
            <extracomment>English: Only one archive at a time can be opened here.</extracomment>
            <translation>Só é possível abrir um arquivo compactado por vez aqui.</translation>
        </message>
        <message>
            <source>This file is not an archive that Tarnvale can open.</source>
            <extracomment>English: This file is not an archive that Tarnvale can open.</extracomment>
            <translation>Este arquivo não é um arquivo compactado que o Tarnvale possa abrir.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveEditor</name>
        <message>
            <source>The archive is no longer there.</source>
            <extracomment>English: The archive is no longer there.</extracomment>
            <translation>O arquivo compactado não está mais lá.</translation>
        </message>
        <message>
            <source>The folder that holds the archive cannot be written.</source>
            <extracomment>English: The folder that holds the archive cannot be written.</extracomment>
            <translation>Não é possível gravar na pasta que contém o arquivo compactado.</translation>
        </message>
        <message>
            <source>Archives of this kind cannot be changed by Tarnvale.</source>
            <extracomment>English: Archives of this kind cannot be changed by Tarnvale.</extracomment>
            <translation>O Tarnvale não consegue alterar arquivos compactados deste tipo.</translation>
        </message>
        <message>
            <source>The changed archive does not read back intact: %1</source>
            <extracomment>English: The changed archive does not read back intact: %1</extracomment>
            <translation>O arquivo compactado alterado não é lido de volta íntegro: %1</translation>
        </message>
        <message>
            <source>The changed archive does not hold the entries it should.</source>
            <extracomment>English: The changed archive does not hold the entries it should.</extracomment>
            <translation>O arquivo compactado alterado não contém as entradas que deveria.</translation>
        </message>
        <message>
            <source>The archive was changed by another program meanwhile.</source>
            <extracomment>English: The archive was changed by another program meanwhile.</extracomment>
            <translation>O arquivo compactado foi alterado por outro programa nesse meio-tempo.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveError</name>
        <message>
            <source>No error.</source>
            <extracomment>English: No error.</extracomment>
            <translation>Nenhum erro.</translation>
        </message>
        <message>
            <source>An unknown error occurred.</source>
            <extracomment>English: An unknown error occurred.</extracomment>
            <translation>Ocorreu um erro desconhecido.</translation>
        </message>
        <message>
            <source>The archive file could not be opened or read.</source>
            <extracomment>English: The archive file could not be opened or read.</extracomment>
            <translation>Não foi possível abrir ou ler o arquivo compactado.</translation>
        </message>
        <message>
            <source>The file is not an archive of a supported format.</source>
            <extracomment>English: The file is not an archive of a supported format.</extracomment>
            <translation>O arquivo não é um arquivo compactado de um formato suportado.</translation>
        </message>
        <message>
            <source>The archive is damaged or incomplete.</source>
            <extracomment>English: The archive is damaged or incomplete.</extracomment>
            <translation>O arquivo compactado está danificado ou incompleto.</translation>
        </message>
        <message>
            <source>The archive format is not supported.</source>
            <extracomment>English: The archive format is not supported.</extracomment>
            <translation>O formato do arquivo compactado não é suportado.</translation>
        </message>
        <message>
            <source>The compression method is not supported.</source>
            <extracomment>English: The compression method is not supported.</extracomment>
            <translation>O método de compressão não é suportado.</translation>
        </message>
        <message>
            <source>The file is encrypted and needs a password.</source>
            <extracomment>English: The file is encrypted and needs a password.</extracomment>
            <translation>O arquivo está criptografado e precisa de uma senha.</translation>
        </message>
        <message>
            <source>The password is wrong.</source>
            <extracomment>English: The password is wrong.</extracomment>
            <translation>A senha está incorreta.</translation>
        </message>
        <message>
            <source>A volume of the archive is missing.</source>
            <extracomment>English: A volume of the archive is missing.</extracomment>
            <translation>Falta um volume do arquivo compactado.</translation>
        </message>
        <message>
            <source>The file could not be written.</source>
            <extracomment>English: The file could not be written.</extracomment>
            <translation>Não foi possível gravar o arquivo.</translation>
        </message>
        <message>
            <source>There is not enough free space in the destination folder.</source>
            <extracomment>English: There is not enough free space in the destination folder.</extracomment>
            <translation>Não há espaço livre suficiente na pasta de destino.</translation>
        </message>
        <message>
            <source>Permission denied.</source>
            <extracomment>English: Permission denied.</extracomment>
            <translation>Permissão negada.</translation>
        </message>
        <message>
            <source>Stopped by the user.</source>
            <extracomment>English: Stopped by the user.</extracomment>
            <translation>Interrompido pelo usuário.</translation>
        </message>
        <message>
            <source>The item's name or link leads outside the destination folder.</source>
            <extracomment>English: The item's name or link leads outside the destination folder.</extracomment>
            <translation>O nome ou o link do item leva para fora da pasta de destino.</translation>
        </message>
        <message>
            <source>Device files, pipes and sockets are not extracted.</source>
            <extracomment>English: Device files, pipes and sockets are not extracted.</extracomment>
            <translation>Arquivos de dispositivo, pipes e sockets não são extraídos.</translation>
        </message>
        <message>
            <source>The file name is too long.</source>
            <extracomment>English: The file name is too long.</extracomment>
            <translation>O nome do arquivo é longo demais.</translation>
        </message>
        <message>
            <source>There is not enough memory.</source>
            <extracomment>English: There is not enough memory.</extracomment>
            <translation>Não há memória suficiente.</translation>
        </message>
        <message>
            <source>The item is encrypted with a method that Tarnvale cannot decrypt.</source>
            <extracomment>English: The item is encrypted with a method that Tarnvale cannot decrypt.</extracomment>
            <translation>O item está criptografado com um método que o Tarnvale não consegue descriptografar.</translation>
        </message>
        <message>
            <source>An item with the same name already exists.</source>
            <extracomment>English: An item with the same name already exists.</extracomment>
            <translation>Já existe um item com o mesmo nome.</translation>
        </message>
        <message>
            <source>The file that the link refers to was not extracted.</source>
            <extracomment>English: The file that the link refers to was not extracted.</extracomment>
            <translation>O arquivo para o qual o link aponta não foi extraído.</translation>
        </message>
        <message>
            <source>This archive needs a program that is not installed.</source>
            <extracomment>English: This archive needs a program that is not installed.</extracomment>
            <translation>Este arquivo compactado precisa de um programa que não está instalado.</translation>
        </message>
        <message>
            <source>This version of the archive format is not supported.</source>
            <extracomment>English: This version of the archive format is not supported.</extracomment>
            <translation>Esta versão do formato de arquivo compactado não é suportada.</translation>
        </message>
        <message>
            <source>The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</source>
            <extracomment>English: The archive unpacks to far more than it could plausibly hold. It may be meant to fill the disk.</extracomment>
            <translation>O arquivo compactado se expande para muito mais do que poderia plausivelmente conter. Ele pode ter sido feito para encher o disco.</translation>
        </message>
        <message>
            <source>this StuffIt X archive cannot be read: the format is not publicly documented</source>
            <extracomment>English: This StuffIt X archive cannot be read: the format is not publicly documented.</extracomment>
            <translation>Este arquivo StuffIt X não pode ser lido: o formato não é documentado publicamente.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveManageController</name>
        <message>
            <source>"%1" is missing.</source>
            <extracomment>English: “%1” is missing.</extracomment>
            <translation>“%1” está faltando.</translation>
        </message>
        <message>
            <source>This archive needs the program "%1" (package %2), which is not installed.</source>
            <extracomment>English: This archive needs the program “%1” (package %2), which is not installed.</extracomment>
            <translation>Este arquivo compactado precisa do programa “%1” (pacote %2), que não está instalado.</translation>
        </message>
        <message>
            <source>"%1" could not be found.</source>
            <extracomment>English: “%1” could not be found.</extracomment>
            <translation>“%1” não foi encontrado.</translation>
        </message>
        <message>
            <source>DO NOT support unarchive the archive "%1" due to the format error.</source>
            <extracomment>English: “%1” cannot be extracted: it is not an archive, or its format is not supported.</extracomment>
            <translation>Não é possível extrair “%1”: não é um arquivo compactado, ou seu formato não é suportado.</translation>
        </message>
        <message>
            <source>ERROR happened while reading the contents of the file "%1": %2</source>
            <extracomment>English: Could not read the contents of “%1”. %2</extracomment>
            <translation>Não foi possível ler o conteúdo de “%1”. %2</translation>
        </message>
        <message>
            <source>The destination folder "%1" does not exist.</source>
            <extracomment>English: The destination folder “%1” does not exist.</extracomment>
            <translation>A pasta de destino “%1” não existe.</translation>
        </message>
        <message>
            <source>ERROR happened while extracting the contents of the file "%1": %2</source>
            <extracomment>English: Could not extract “%1”. %2</extracomment>
            <translation>Não foi possível extrair “%1”. %2</translation>
        </message>
        <message>
            <source>"%1" needs a password.</source>
            <extracomment>English: “%1” needs a password.</extracomment>
            <translation>“%1” precisa de uma senha.</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from the archive "%2":
%3</source>
            <extracomment>English: Could not extract “%1” from “%2”.
%3</extracomment>
            <translation>Não foi possível extrair “%1” de “%2”.
%3</translation>
        </message>
        <message>
            <source>DO NOT extract the files "%1" from archive "%2": %3</source>
            <extracomment>English: Could not extract “%1” from “%2”. %3</extracomment>
            <translation>Não foi possível extrair “%1” de “%2”. %3</translation>
        </message>
        <message>
            <source>The file "%1" in the archive "%2" has grown to %3, more than the %4 that the archive could plausibly hold. It may be meant to fill the disk.</source>
            <extracomment>English: “%1” in “%2” has grown to %3, more than the %4 that its archive could plausibly hold. It may be meant to fill the disk. Keep going?</extracomment>
            <translation>“%1” em “%2” cresceu para %3, mais do que os %4 que seu arquivo compactado poderia plausivelmente conter. Ele pode ter sido feito para encher o disco. Continuar mesmo assim?</translation>
        </message>
        <message>
            <source>The extracted items could not be moved to "%1". They were kept in "%2".</source>
            <extracomment>English: The extracted items could not be moved to “%1”. They were kept in “%2”.</extracomment>
            <translation>Não foi possível mover os itens extraídos para “%1”. Eles foram mantidos em “%2”.</translation>
        </message>
        <message numerus="yes">
            <source>%n entries are missing: %1.</source>
            <extracomment>English: %n entry is missing: %1. | %n entries are missing: %1.</extracomment>
            <translation>
                <numerusform>Falta %n entrada: %1.</numerusform>
                <numerusform>Faltam %n entradas: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>and %n more</source>
            <extracomment>English: and %n more | and %n more</extracomment>
            <translation>
                <numerusform>e mais %n</numerusform>
                <numerusform>e mais %n</numerusform>
            </translation>
        </message>
        <message>
            <source>"%1" could not be read to its end, so what was extracted into "%2" is incomplete.</source>
            <extracomment>English: “%1” could not be read to its end, so what was extracted into “%2” is incomplete.</extracomment>
            <translation>Não foi possível ler “%1” até o fim, então o que foi extraído em “%2” está incompleto.</translation>
        </message>
        <message>
            <source>The contents are in "%1".</source>
            <extracomment>English: The contents are in “%1”.</extracomment>
            <translation>O conteúdo está em “%1”.</translation>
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
                <numerusform>O único arquivo está íntegro</numerusform>
                <numerusform>Todos os %Ln arquivos estão íntegros</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files are damaged: %1.</source>
            <extracomment>English: %Ln file is damaged: %1. | %Ln files are damaged: %1.</extracomment>
            <translation>
                <numerusform>%Ln arquivo está danificado: %1.</numerusform>
                <numerusform>%Ln arquivos estão danificados: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files could not be checked: %1.</source>
            <extracomment>English: %Ln file could not be checked: %1. | %Ln files could not be checked: %1.</extracomment>
            <translation>
                <numerusform>Não foi possível verificar %Ln arquivo: %1.</numerusform>
                <numerusform>Não foi possível verificar %Ln arquivos: %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>The other %Ln files are intact.</source>
            <extracomment>English: The other file is intact. | The other %Ln files are intact.</extracomment>
            <translation>
                <numerusform>O outro arquivo está íntegro.</numerusform>
                <numerusform>Os outros %Ln arquivos estão íntegros.</numerusform>
            </translation>
        </message>
        <message>
            <source>The archive could not be tested: %1</source>
            <extracomment>English: The archive could not be tested. %1</extracomment>
            <translation>Não foi possível testar o arquivo. %1</translation>
        </message>
        <message>
            <source>The archive could not be read to its end: %1</source>
            <extracomment>English: The archive could not be read to its end. %1</extracomment>
            <translation>Não foi possível ler o arquivo até o fim. %1</translation>
        </message>
    </context>
    <context>
        <name>ORArchivePropertiesWindow</name>
        <message>
            <source>Properties</source>
            <extracomment>English: Properties</extracomment>
            <translation>Propriedades</translation>
        </message>
        <message>
            <source>Archive:</source>
            <extracomment>English: Archive:</extracomment>
            <translation>Arquivo compactado:</translation>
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
            <translation>Volumes:</translation>
        </message>
        <message>
            <source>Size on disk:</source>
            <extracomment>English: Size on disk:</extracomment>
            <translation>Tamanho em disco:</translation>
        </message>
        <message>
            <source>Unpacked size:</source>
            <extracomment>English: Unpacked size:</extracomment>
            <translation>Tamanho descompactado:</translation>
        </message>
        <message>
            <source>Contents:</source>
            <extracomment>English: Contents:</extracomment>
            <translation>Conteúdo:</translation>
        </message>
        <message>
            <source>Encrypted:</source>
            <extracomment>English: Encrypted:</extracomment>
            <translation>Criptografado:</translation>
        </message>
        <message>
            <source>Created by:</source>
            <extracomment>English: Created by:</extracomment>
            <translation>Criado por:</translation>
        </message>
        <message>
            <source>Comment:</source>
            <extracomment>English: Comment:</extracomment>
            <translation>Comentário:</translation>
        </message>
        <message>
            <source>SHA-256:</source>
            <extracomment>English: SHA-256:</extracomment>
            <translation>SHA-256:</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Properties of "%1"</source>
            <extracomment>English: Properties of “%1”</extracomment>
            <translation>Propriedades de “%1”</translation>
        </message>
        <message>
            <source>Reading…</source>
            <extracomment>English: Reading…</extracomment>
            <translation>Lendo…</translation>
        </message>
        <message>
            <source>Waiting…</source>
            <extracomment>English: Waiting…</extracomment>
            <translation>Aguardando…</translation>
        </message>
        <message numerus="yes">
            <source>%Ln files</source>
            <extracomment>English: %Ln file | %Ln files</extracomment>
            <translation>
                <numerusform>%Ln arquivo</numerusform>
                <numerusform>%Ln arquivos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln folders</source>
            <extracomment>English: %Ln folder | %Ln folders</extracomment>
            <translation>
                <numerusform>%Ln pasta</numerusform>
                <numerusform>%Ln pastas</numerusform>
            </translation>
        </message>
        <message>
            <source>Unknown</source>
            <extracomment>English: Unknown</extracomment>
            <translation>Desconhecido</translation>
        </message>
        <message>
            <source>(compressed to %1 %)</source>
            <extracomment>English: (compressed to %1 %)</extracomment>
            <translation>(compactado para %1%)</translation>
        </message>
        <message>
            <source>Yes, the names too</source>
            <extracomment>English: Yes, the names too</extracomment>
            <translation>Sim, os nomes também</translation>
        </message>
        <message numerus="yes">
            <source>Yes, %Ln files, but not the names</source>
            <extracomment>English: Yes, %Ln file, but not the names | Yes, %Ln files, but not the names</extracomment>
            <translation>
                <numerusform>Sim, %Ln arquivo, mas não os nomes</numerusform>
                <numerusform>Sim, %Ln arquivos, mas não os nomes</numerusform>
            </translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Não</translation>
        </message>
        <message>
            <source>Not recorded</source>
            <extracomment>English: Not recorded</extracomment>
            <translation>Não registrado</translation>
        </message>
        <message numerus="yes">
            <source>%Ln volumes: %1</source>
            <extracomment>English: %Ln volume: %1 | %Ln volumes: %1</extracomment>
            <translation>
                <numerusform>%Ln volume: %1</numerusform>
                <numerusform>%Ln volumes: %1</numerusform>
            </translation>
        </message>
        <message>
            <source>One file</source>
            <extracomment>English: One file</extracomment>
            <translation>Um só arquivo</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>English: None</extracomment>
            <translation>Nenhum</translation>
        </message>
        <message>
            <source>Computing…</source>
            <extracomment>English: Computing…</extracomment>
            <translation>Calculando…</translation>
        </message>
        <message>
            <source>Stopped</source>
            <extracomment>English: Stopped</extracomment>
            <translation>Interrompido</translation>
        </message>
        <message>
            <source>The file could not be read.</source>
            <extracomment>English: The file could not be read.</extracomment>
            <translation>Não foi possível ler o arquivo.</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTaskView</name>
        <message numerus="yes">
            <source>%1 (+%n more)</source>
            <extracomment>English: %1 and %n more volume | %1 and %n more volumes</extracomment>
            <translation>
                <numerusform>%1 e mais %n volume</numerusform>
                <numerusform>%1 e mais %n volumes</numerusform>
            </translation>
        </message>
        <message>
            <source>Preparing to extract "%1"</source>
            <extracomment>English: Preparing to extract “%1”…</extracomment>
            <translation>Preparando para extrair “%1”…</translation>
        </message>
        <message>
            <source>Extracting "%1"</source>
            <extracomment>English: Extracting “%1”</extracomment>
            <translation>Extraindo “%1”</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Keep going</source>
            <extracomment>English: Keep going</extracomment>
            <translation>Prosseguir</translation>
        </message>
        <message>
            <source>Enter a PASSWORD to open the archive "%1".</source>
            <extracomment>English: Enter the password for “%1”</extracomment>
            <translation>Digite a senha de “%1”</translation>
        </message>
        <message>
            <source>Choose the encoding of the file names in the archive "%1":</source>
            <extracomment>English: Choose how the file names in “%1” are encoded:</extracomment>
            <translation>Escolha a codificação dos nomes de arquivos em “%1”:</translation>
        </message>
        <message>
            <source>Preparing to test "%1"</source>
            <extracomment>English: Preparing to test “%1”…</extracomment>
            <translation>Preparando para testar “%1”…</translation>
        </message>
        <message>
            <source>Testing "%1"</source>
            <extracomment>English: Testing “%1”</extracomment>
            <translation>Testando “%1”</translation>
        </message>
    </context>
    <context>
        <name>ORArchiveTreeModel</name>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Tamanho</translation>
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
            <translation>“%1” aberto.</translation>
        </message>
        <message>
            <source>No application is set up to open "%1".</source>
            <extracomment>English: No application is set up to open “%1”.</extracomment>
            <translation>Nenhum aplicativo está configurado para abrir “%1”.</translation>
        </message>
        <message>
            <source>No application is set up to open "%1" (%2).</source>
            <extracomment>English: No application is set up to open “%1” (%2).</extracomment>
            <translation>Nenhum aplicativo está configurado para abrir “%1” (%2).</translation>
        </message>
    </context>
    <context>
        <name>ORCompressionJob</name>
        <message>
            <source>There is nothing to compress.</source>
            <extracomment>English: There is nothing to compress.</extracomment>
            <translation>Não há nada a compactar.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be written.</source>
            <extracomment>English: Archives of the kind “%1” cannot be written.</extracomment>
            <translation>Arquivos compactados do tipo “%1” não podem ser gravados.</translation>
        </message>
        <message>
            <source>There is nothing to compress: every item is among the names left out.</source>
            <extracomment>English: There is nothing to compress: every item is among the names left out.</extracomment>
            <translation>Não há nada a compactar: todos os itens estão entre os nomes deixados de fora.</translation>
        </message>
        <message>
            <source>Volumes must hold at least 64 KB.</source>
            <extracomment>English: Volumes must hold at least 64 KB.</extracomment>
            <translation>Os volumes devem ter pelo menos 64 KB.</translation>
        </message>
        <message>
            <source>The archive “%1” could not be written: %2</source>
            <extracomment>English: The archive “%1” could not be written: %2</extracomment>
            <translation>Não foi possível gravar o arquivo compactado “%1”: %2</translation>
        </message>
        <message>
            <source>“%1” could not be compressed: %2</source>
            <extracomment>English: “%1” could not be compressed: %2</extracomment>
            <translation>Não foi possível compactar “%1”: %2</translation>
        </message>
    </context>
    <context>
        <name>ORDBusService</name>
        <message>
            <source>“%1” is not an absolute path.</source>
            <extracomment>English: “%1” is not an absolute path.</extracomment>
            <translation>“%1” não é um caminho absoluto.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot list archives yet.</source>
            <extracomment>English: This version of Tarnvale cannot list archives yet.</extracomment>
            <translation>Esta versão do Tarnvale ainda não consegue listar arquivos compactados.</translation>
        </message>
        <message>
            <source>This version of Tarnvale cannot compress files yet.</source>
            <extracomment>English: This version of Tarnvale cannot compress files yet.</extracomment>
            <translation>Esta versão do Tarnvale ainda não consegue compactar arquivos.</translation>
        </message>
    </context>
    <context>
        <name>OREncodePopButton</name>
        <message>
            <source>AUTO Dectect</source>
            <extracomment>English: Detect automatically</extracomment>
            <translation>Detectar automaticamente</translation>
        </message>
        <message>
            <source>Default encoding</source>
            <extracomment>English: Default encoding</extracomment>
            <translation>Codificação padrão</translation>
        </message>
    </context>
    <context>
        <name>OREncodeView</name>
        <message>
            <source>Choose the encoding of the file names in this archive:</source>
            <extracomment>English: Choose how the file names in this archive are encoded:</extracomment>
            <translation>Escolha a codificação dos nomes de arquivos deste arquivo compactado:</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Parar</translation>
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
                <numerusform>%n segundo restante</numerusform>
                <numerusform>%n segundos restantes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) left</source>
            <extracomment>English: %n minute left | %n minutes left</extracomment>
            <translation>
                <numerusform>%n minuto restante</numerusform>
                <numerusform>%n minutos restantes</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 h %2 min left</source>
            <extracomment>English: %1 h %2 min left</extracomment>
            <translation>%1 h %2 min restantes</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <extracomment>English: %1 of %2</extracomment>
            <translation>%1 de %2</translation>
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
            <translation>O arquivo mudou enquanto era lido.</translation>
        </message>
    </context>
    <context>
        <name>ORFormatTable</name>
        <message>
            <source>Tarnvale cannot change archives of this kind.</source>
            <extracomment>English: Tarnvale cannot change archives of this kind.</extracomment>
            <translation>O Tarnvale não consegue alterar arquivos compactados deste tipo.</translation>
        </message>
        <message>
            <source>Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</source>
            <extracomment>English: Tarnvale reads %1 archives but cannot change them: only zip, 7z and tar archives (also compressed with gzip, bzip2, xz or zstd) can be changed.</extracomment>
            <translation>O Tarnvale lê arquivos %1, mas não consegue alterá-los: somente arquivos zip, 7z e tar (também compactados com gzip, bzip2, xz ou zstd) podem ser alterados.</translation>
        </message>
    </context>
    <context>
        <name>ORLibarchiveWriter</name>
        <message>
            <source>The file changed while it was being read.</source>
            <extracomment>English: The file changed while it was being read.</extracomment>
            <translation>O arquivo mudou enquanto era lido.</translation>
        </message>
        <message>
            <source>It is a hard link to “%1”, which would be gone.</source>
            <extracomment>English: It is a hard link to “%1”, which would be gone.</extracomment>
            <translation>É um link físico para “%1”, que deixaria de existir.</translation>
        </message>
        <message>
            <source>Archives of the kind “%1” cannot be changed.</source>
            <extracomment>English: Archives of the kind “%1” cannot be changed.</extracomment>
            <translation>Arquivos compactados do tipo “%1” não podem ser alterados.</translation>
        </message>
    </context>
    <context>
        <name>ORMainMenu</name>
        <message>
            <source>&amp;Open Archive…</source>
            <extracomment>English: &amp;Open Archive…</extracomment>
            <translation>&amp;Abrir arquivo compactado…</translation>
        </message>
        <message>
            <source>Extract &amp;Here…</source>
            <extracomment>English: Extract &amp;Here…</extracomment>
            <translation>Extrair &amp;aqui…</translation>
        </message>
        <message>
            <source>Ctrl+E</source>
            <extracomment>English: Ctrl+E</extracomment>
            <translation>Ctrl+E</translation>
        </message>
        <message>
            <source>Extract to &amp;Desktop…</source>
            <extracomment>English: Extract to &amp;Desktop…</extracomment>
            <translation>Extrair na área de &amp;trabalho…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+D</source>
            <extracomment>English: Ctrl+Shift+D</extracomment>
            <translation>Ctrl+Shift+D</translation>
        </message>
        <message>
            <source>Extract &amp;to…</source>
            <extracomment>English: Extract &amp;to…</extracomment>
            <translation>Extrair &amp;para…</translation>
        </message>
        <message>
            <source>Ctrl+Shift+E</source>
            <extracomment>English: Ctrl+Shift+E</extracomment>
            <translation>Ctrl+Shift+E</translation>
        </message>
        <message>
            <source>&amp;Compress…</source>
            <extracomment>English: &amp;Compress…</extracomment>
            <translation>&amp;Compactar…</translation>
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
            <translation>&amp;Preferências…</translation>
        </message>
        <message>
            <source>Ctrl+,</source>
            <extracomment>English: Ctrl+,</extracomment>
            <translation>Ctrl+,</translation>
        </message>
        <message>
            <source>&amp;Quit</source>
            <extracomment>English: &amp;Quit</extracomment>
            <translation>&amp;Sair</translation>
        </message>
        <message>
            <source>Select &amp;All</source>
            <extracomment>English: Select &amp;All</extracomment>
            <translation>Selecionar &amp;tudo</translation>
        </message>
        <message>
            <source>&amp;Extract</source>
            <extracomment>English: &amp;Extract</extracomment>
            <translation>&amp;Extrair</translation>
        </message>
        <message>
            <source>&amp;Compress</source>
            <extracomment>English: &amp;Compress</extracomment>
            <translation>&amp;Compactar</translation>
        </message>
        <message>
            <source>&amp;Winmail</source>
            <extracomment>English: &amp;Winmail</extracomment>
            <translation>&amp;Winmail</translation>
        </message>
        <message>
            <source>&amp;Task Window</source>
            <extracomment>English: &amp;Task Window</extracomment>
            <translation>Janela de &amp;tarefas</translation>
        </message>
        <message>
            <source>Ctrl+T</source>
            <extracomment>English: Ctrl+T</extracomment>
            <translation>Ctrl+T</translation>
        </message>
        <message>
            <source>&amp;Main Window</source>
            <extracomment>English: &amp;Main Window</extracomment>
            <translation>Janela &amp;principal</translation>
        </message>
        <message>
            <source>Ctrl+0</source>
            <extracomment>English: Ctrl+0</extracomment>
            <translation>Ctrl+0</translation>
        </message>
        <message>
            <source>&amp;How to Use</source>
            <extracomment>English: &amp;How to Use</extracomment>
            <translation>&amp;Como usar</translation>
        </message>
        <message>
            <source>&amp;About Tarnvale</source>
            <extracomment>English: &amp;About Tarnvale</extracomment>
            <translation>&amp;Sobre o Tarnvale</translation>
        </message>
        <message>
            <source>&amp;File</source>
            <extracomment>English: &amp;File</extracomment>
            <translation>&amp;Arquivo</translation>
        </message>
        <message>
            <source>&amp;Edit</source>
            <extracomment>English: &amp;Edit</extracomment>
            <translation>&amp;Editar</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <extracomment>English: &amp;View</extracomment>
            <translation>E&amp;xibir</translation>
        </message>
        <message>
            <source>&amp;Window</source>
            <extracomment>English: &amp;Window</extracomment>
            <translation>&amp;Janela</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <extracomment>English: &amp;Help</extracomment>
            <translation>Aj&amp;uda</translation>
        </message>
        <message>
            <source>Select an archive to browse</source>
            <extracomment>English: Select an archive to browse</extracomment>
            <translation>Selecione um arquivo compactado para navegar</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <extracomment>English: Select files and folders to compress</extracomment>
            <translation>Selecione os arquivos e pastas a compactar</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Select a winmail.dat file or a mail</source>
            <extracomment>English: Select a winmail.dat file or a mail</extracomment>
            <translation>Selecione um arquivo winmail.dat ou um e-mail</translation>
        </message>
        <message>
            <source>How to Use Tarnvale</source>
            <extracomment>English: How to Use Tarnvale</extracomment>
            <translation>Como usar o Tarnvale</translation>
        </message>
        <message>
            <source>&lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</source>
            <extracomment>English: &lt;h3&gt;Extract&lt;/h3&gt;&lt;p&gt;Drop archives on the Extract pane to see what they hold, or choose Extract Here, Extract to Desktop or Extract to… in the File menu. Where the archives go without asking is set in Preferences.&lt;/p&gt;&lt;h3&gt;Compress&lt;/h3&gt;&lt;p&gt;Drop files and folders on the Compress pane, choose the kind of archive and, if you like, a password, then click Compress.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Drop a winmail.dat file or a mail on the Winmail pane to read the message and save the files it carries.&lt;/p&gt;&lt;p&gt;The Task Window shows every extraction while it runs.&lt;/p&gt;</extracomment>
            <translation>&lt;h3&gt;Extrair&lt;/h3&gt;&lt;p&gt;Solte arquivos compactados no painel Extrair para ver o que eles contêm, ou escolha Extrair aqui, Extrair na área de trabalho ou Extrair para… no menu Arquivo. Para onde os arquivos compactados vão sem perguntar é definido nas Preferências.&lt;/p&gt;&lt;h3&gt;Compactar&lt;/h3&gt;&lt;p&gt;Solte arquivos e pastas no painel Compactar, escolha o tipo de arquivo compactado e, se quiser, uma senha, e clique em Compactar.&lt;/p&gt;&lt;h3&gt;Winmail&lt;/h3&gt;&lt;p&gt;Solte um arquivo winmail.dat ou um e-mail no painel Winmail para ler a mensagem e salvar os arquivos que ela traz.&lt;/p&gt;&lt;p&gt;A janela de tarefas mostra cada extração enquanto ela é executada.&lt;/p&gt;</translation>
        </message>
        <message>
            <source>Qt %1</source>
            <extracomment>English: Qt %1</extracomment>
            <translation>Qt %1</translation>
        </message>
        <message>
            <source>7-Zip: not installed</source>
            <extracomment>English: 7-Zip: not installed</extracomment>
            <translation>7-Zip: não instalado</translation>
        </message>
        <message>
            <source>About Tarnvale</source>
            <extracomment>English: About Tarnvale</extracomment>
            <translation>Sobre o Tarnvale</translation>
        </message>
        <message>
            <source>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</source>
            <extracomment>English: &lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extracts, browses and creates archives, and opens winmail.dat files.</extracomment>
            <translation>&lt;b&gt;Tarnvale %1&lt;/b&gt;&lt;br&gt;Extrai, navega e cria arquivos compactados, e abre arquivos winmail.dat.</translation>
        </message>
        <message>
            <source>Te&amp;st Archive…</source>
            <extracomment>English: Te&amp;st Archive…</extracomment>
            <translation>&amp;Testar arquivo compactado…</translation>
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
            <translation>Funções</translation>
        </message>
    </context>
    <context>
        <name>ORNotifier</name>
        <message>
            <source>Open folder</source>
            <extracomment>English: Open folder</extracomment>
            <translation>Abrir pasta</translation>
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
            <translation>Nome</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Tamanho</translation>
        </message>
    </context>
    <context>
        <name>ORPackViewController</name>
        <message>
            <source>Drop files and folders here to compress them</source>
            <extracomment>English: Drop files and folders here to compress them</extracomment>
            <translation>Solte arquivos e pastas aqui para compactá-los</translation>
        </message>
        <message>
            <source>Add Files or Folders…</source>
            <extracomment>English: Add Files or Folders…</extracomment>
            <translation>Adicionar arquivos ou pastas…</translation>
        </message>
        <message>
            <source>Kind:</source>
            <extracomment>English: Kind:</extracomment>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>Archive name:</source>
            <extracomment>English: Archive name:</extracomment>
            <translation>Nome do arquivo compactado:</translation>
        </message>
        <message>
            <source>Each folder gets its own archive, and the files one together.</source>
            <extracomment>English: Each folder gets its own archive, and the files one together.</extracomment>
            <translation>Cada pasta recebe seu próprio arquivo compactado, e os arquivos um em comum.</translation>
        </message>
        <message>
            <source>Password:</source>
            <extracomment>English: Password:</extracomment>
            <translation>Senha:</translation>
        </message>
        <message>
            <source>No password</source>
            <extracomment>English: No password</extracomment>
            <translation>Sem senha</translation>
        </message>
        <message>
            <source>Show password</source>
            <extracomment>English: Show password</extracomment>
            <translation>Mostrar senha</translation>
        </message>
        <message>
            <source>Confirm:</source>
            <extracomment>English: Confirm:</extracomment>
            <translation>Confirmar:</translation>
        </message>
        <message>
            <source>Show in folder</source>
            <extracomment>English: Show in folder</extracomment>
            <translation>Mostrar na pasta</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>English: Add…</extracomment>
            <translation>Adicionar…</translation>
        </message>
        <message>
            <source>Add files and folders to the list</source>
            <extracomment>English: Add files and folders to the list</extracomment>
            <translation>Adicionar arquivos e pastas à lista</translation>
        </message>
        <message>
            <source>Clear list</source>
            <extracomment>English: Clear list</extracomment>
            <translation>Limpar lista</translation>
        </message>
        <message>
            <source>Compress…</source>
            <extracomment>English: Compress…</extracomment>
            <translation>Compactar…</translation>
        </message>
        <message>
            <source>The passwords do not match.</source>
            <extracomment>English: The passwords do not match.</extracomment>
            <translation>As senhas não coincidem.</translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>Limpar a lista? Somente a lista é esvaziada: nenhum arquivo é excluído do disco.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Não</translation>
        </message>
        <message>
            <source>Select files and folders to compress</source>
            <extracomment>English: Select files and folders to compress</extracomment>
            <translation>Selecione os arquivos e pastas a compactar</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>English: Add</extracomment>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Escolha o destino</translation>
        </message>
        <message>
            <source>Compress</source>
            <extracomment>English: Compress</extracomment>
            <translation>Compactar</translation>
        </message>
        <message>
            <source>Please drag files and folers here!</source>
            <extracomment>English: There is nothing to compress yet: drop files and folders here, or add them with Add…</extracomment>
            <translation>Ainda não há nada a compactar: solte arquivos e pastas aqui, ou adicione-os com Adicionar…</translation>
        </message>
        <message>
            <source>Compressing…</source>
            <extracomment>English: Compressing…</extracomment>
            <translation>Compactando…</translation>
        </message>
        <message>
            <source>Compressed into “%1”.</source>
            <extracomment>English: Compressed into “%1”.</extracomment>
            <translation>Compactado em “%1”.</translation>
        </message>
        <message>
            <source>Compressed into %1.</source>
            <extracomment>English: Compressed into %1.</extracomment>
            <translation>Compactado em %1.</translation>
        </message>
        <message>
            <source>Compression finished</source>
            <extracomment>English: Compression finished</extracomment>
            <translation>Compactação concluída</translation>
        </message>
        <message>
            <source>Compression:</source>
            <extracomment>English: Compression:</extracomment>
            <translation>Compressão:</translation>
        </message>
        <message>
            <source>Store keeps the files as they are; Best makes the smallest archive and takes longest</source>
            <extracomment>English: Store keeps the files as they are; Best makes the smallest archive and takes longest</extracomment>
            <translation>“Armazenar” mantém os arquivos como estão; “Máxima” cria o menor arquivo compactado e demora mais</translation>
        </message>
        <message>
            <source>Solid archive</source>
            <extracomment>English: Solid archive</extracomment>
            <translation>Arquivo sólido</translation>
        </message>
        <message>
            <source>Compresses the files as one block: a smaller archive, but taking out a single file takes longer</source>
            <extracomment>English: Compresses the files as one block: a smaller archive, but taking out a single file takes longer</extracomment>
            <translation>Compacta os arquivos como um só bloco: um arquivo compactado menor, mas tirar um único arquivo demora mais</translation>
        </message>
        <message>
            <source>Split into volumes of</source>
            <extracomment>English: Split into volumes of</extracomment>
            <translation>Dividir em volumes de</translation>
        </message>
        <message>
            <source> MB</source>
            <extracomment>English:  MB</extracomment>
            <translation> MB</translation>
        </message>
        <message>
            <source>Tarnvale and 7-Zip open the set from any volume.</source>
            <extracomment>English: Tarnvale and 7-Zip open the set from any volume.</extracomment>
            <translation>O Tarnvale e o 7-Zip abrem o conjunto a partir de qualquer volume.</translation>
        </message>
        <message>
            <source>Leave out files named</source>
            <extracomment>English: Leave out files named</extracomment>
            <translation>Deixar de fora arquivos chamados</translation>
        </message>
        <message>
            <source>Names separated by commas, left out at any depth; * stands for any characters and ? for one</source>
            <extracomment>English: Names separated by commas, left out at any depth; * stands for any characters and ? for one</extracomment>
            <translation>Nomes separados por vírgulas, deixados de fora em qualquer nível; * representa quaisquer caracteres e ? um só</translation>
        </message>
        <message>
            <source>Encrypt file names</source>
            <extracomment>English: Encrypt file names</extracomment>
            <translation>Criptografar os nomes dos arquivos</translation>
        </message>
        <message>
            <source>Without the password, not even the names of the files can be read</source>
            <extracomment>English: Without the password, not even the names of the files can be read</extracomment>
            <translation>Sem a senha, nem os nomes dos arquivos podem ser lidos</translation>
        </message>
        <message>
            <source>Store</source>
            <extracomment>English: Store</extracomment>
            <translation>Armazenar</translation>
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
                <numerusform>Compactado em %n arquivo, de “%1” a “%2”.</numerusform>
                <numerusform>Compactado em %n arquivos, de “%1” a “%2”.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORPasswordView</name>
        <message>
            <source>Wrong password, try again</source>
            <extracomment>English: Wrong password, try again.</extracomment>
            <translation>Senha incorreta, tente novamente.</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Continue</source>
            <extracomment>English: Continue</extracomment>
            <translation>Continuar</translation>
        </message>
        <message>
            <source>Apply to all archives</source>
            <extracomment>English: Use it for every archive of this batch</extracomment>
            <translation>Usar para todos os arquivos compactados deste lote</translation>
        </message>
        <message>
            <source>Password encoding:</source>
            <extracomment>English: Password encoding:</extracomment>
            <translation>Codificação da senha:</translation>
        </message>
    </context>
    <context>
        <name>ORPrefsWindow</name>
        <message>
            <source>Preferences</source>
            <extracomment>English: Preferences</extracomment>
            <translation>Preferências</translation>
        </message>
        <message>
            <source>Where opened archives are extracted</source>
            <extracomment>English: Where opened archives are extracted</extracomment>
            <translation>Onde os arquivos compactados abertos são extraídos</translation>
        </message>
        <message>
            <source>Next to the archive</source>
            <extracomment>English: Next to the archive</extracomment>
            <translation>Ao lado do arquivo compactado</translation>
        </message>
        <message>
            <source>Into this folder:</source>
            <extracomment>English: Into this folder:</extracomment>
            <translation>Nesta pasta:</translation>
        </message>
        <message>
            <source>Choose…</source>
            <extracomment>English: Choose…</extracomment>
            <translation>Escolher…</translation>
        </message>
        <message>
            <source>Ask each time</source>
            <extracomment>English: Ask each time</extracomment>
            <translation>Perguntar sempre</translation>
        </message>
        <message>
            <source>Extracted items</source>
            <extracomment>English: Extracted items</extracomment>
            <translation>Itens extraídos</translation>
        </message>
        <message>
            <source>Create a folder:</source>
            <extracomment>English: Create a folder:</extracomment>
            <translation>Criar uma pasta:</translation>
        </message>
        <message>
            <source>Give a created folder the archive's modification date</source>
            <extracomment>English: Give a created folder the archive's modification date</extracomment>
            <translation>Dar a uma pasta criada a data de modificação do arquivo compactado</translation>
        </message>
        <message>
            <source>Change the date of a single item extracted without a folder</source>
            <extracomment>English: Change the date of a single item extracted without a folder</extracomment>
            <translation>Alterar a data de um único item extraído sem pasta</translation>
        </message>
        <message>
            <source>Move the archive to the Trash after an extraction without errors</source>
            <extracomment>English: Move the archive to the Trash after an extraction without errors</extracomment>
            <translation>Mover o arquivo compactado para a lixeira após uma extração sem erros</translation>
        </message>
        <message>
            <source>Show the extracted items in the file manager</source>
            <extracomment>English: Show the extracted items in the file manager</extracomment>
            <translation>Mostrar os itens extraídos no gerenciador de arquivos</translation>
        </message>
        <message>
            <source>File names in archives</source>
            <extracomment>English: File names in archives</extracomment>
            <translation>Nomes de arquivos nos arquivos compactados</translation>
        </message>
        <message>
            <source>Encoding:</source>
            <extracomment>English: Encoding:</extracomment>
            <translation>Codificação:</translation>
        </message>
        <message>
            <source>Use a detected encoding without asking from:</source>
            <extracomment>English: Use a detected encoding without asking from:</extracomment>
            <translation>Usar sem perguntar uma codificação detectada a partir de:</translation>
        </message>
        <message>
            <source>% confidence</source>
            <extracomment>English: % confidence</extracomment>
            <translation>% de confiança</translation>
        </message>
        <message>
            <source>Main window</source>
            <extracomment>English: Main window</extracomment>
            <translation>Janela principal</translation>
        </message>
        <message>
            <source>List an opened archive's contents instead of extracting it</source>
            <extracomment>English: List an opened archive’s contents instead of extracting it</extracomment>
            <translation>Listar o conteúdo de um arquivo compactado aberto em vez de extraí-lo</translation>
        </message>
        <message>
            <source>Show the functions in a sidebar instead of tabs</source>
            <extracomment>English: Show the functions in a sidebar instead of tabs</extracomment>
            <translation>Mostrar as funções em uma barra lateral em vez de abas</translation>
        </message>
        <message>
            <source>Only when the archive holds more than one item</source>
            <extracomment>English: Only when the archive holds more than one item</extracomment>
            <translation>Somente quando o arquivo compactado contém mais de um item</translation>
        </message>
        <message>
            <source>Always</source>
            <extracomment>English: Always</extracomment>
            <translation>Sempre</translation>
        </message>
        <message>
            <source>Never</source>
            <extracomment>English: Never</extracomment>
            <translation>Nunca</translation>
        </message>
        <message>
            <source>Close</source>
            <extracomment>English: Close</extracomment>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Select the folder to extract archives into</source>
            <extracomment>English: Select the folder to extract archives into</extracomment>
            <translation>Selecione a pasta onde extrair os arquivos compactados</translation>
        </message>
        <message>
            <source>Choose</source>
            <extracomment>English: Choose</extracomment>
            <translation>Escolher</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewLoader</name>
        <message>
            <source>This file is too large to preview.</source>
            <extracomment>English: This file is too large to preview.</extracomment>
            <translation>Este arquivo é grande demais para ser visualizado.</translation>
        </message>
        <message>
            <source>This image cannot be read.</source>
            <extracomment>English: This image cannot be read.</extracomment>
            <translation>Esta imagem não pode ser lida.</translation>
        </message>
    </context>
    <context>
        <name>ORPreviewWindow</name>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Visualizar</translation>
        </message>
        <message>
            <source>Open</source>
            <extracomment>English: Open</extracomment>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Open with the default application</source>
            <extracomment>English: Open with the default application</extracomment>
            <translation>Abrir com o aplicativo padrão</translation>
        </message>
        <message>
            <source>Only the first megabyte is shown.</source>
            <extracomment>English: Only the first megabyte is shown.</extracomment>
            <translation>Somente o primeiro megabyte é mostrado.</translation>
        </message>
        <message>
            <source>This PDF document cannot be read.</source>
            <extracomment>English: This PDF document cannot be read.</extracomment>
            <translation>Este documento PDF não pode ser lido.</translation>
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
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>ORTaskWindow</name>
        <message>
            <source>Tasks</source>
            <extracomment>English: Tasks</extracomment>
            <translation>Tarefas</translation>
        </message>
        <message>
            <source>No jobs</source>
            <extracomment>English: No jobs</extracomment>
            <translation>Nenhum trabalho</translation>
        </message>
        <message numerus="yes">
            <source>Stop all jobs? %n job(s) have not finished yet.</source>
            <extracomment>English: Stop the job that has not finished yet? | Stop all %n jobs that have not finished yet?</extracomment>
            <translation>
                <numerusform>Parar o trabalho que ainda não terminou?</numerusform>
                <numerusform>Parar todos os %n trabalhos que ainda não terminaram?</numerusform>
            </translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Não</translation>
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
                <numerusform>Cerca de %n segundo restante</numerusform>
                <numerusform>Cerca de %n segundos restantes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n minute(s) left</source>
            <extracomment>English: About %n minute left | About %n minutes left</extracomment>
            <translation>
                <numerusform>Cerca de %n minuto restante</numerusform>
                <numerusform>Cerca de %n minutos restantes</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>About %n hour(s) left</source>
            <extracomment>English: About %n hour left | About %n hours left</extracomment>
            <translation>
                <numerusform>Cerca de %n hora restante</numerusform>
                <numerusform>Cerca de %n horas restantes</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORUnarchiveErrorView</name>
        <message>
            <source>Ignore all errors</source>
            <extracomment>English: Skip later errors</extracomment>
            <translation>Ignorar os erros seguintes</translation>
        </message>
        <message>
            <source>Stop</source>
            <extracomment>English: Stop</extracomment>
            <translation>Parar</translation>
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
            <translation>Visualizar</translation>
        </message>
        <message>
            <source>"%1" failed its checksum: it may be damaged.</source>
            <extracomment>English: “%1” failed its checksum: it may be damaged.</extracomment>
            <translation>“%1” não passou na soma de verificação: pode estar danificado.</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>English: Name</extracomment>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>English: Size</extracomment>
            <translation>Tamanho</translation>
        </message>
    </context>
    <context>
        <name>ORWinmailViewController</name>
        <message>
            <source>Drop a winmail.dat file or a mail (.eml) here</source>
            <extracomment>English: Drop a winmail.dat file or a mail (.eml) here</extracomment>
            <translation>Solte aqui um arquivo winmail.dat ou um e-mail (.eml)</translation>
        </message>
        <message>
            <source>Its attachments and its text are listed here, to preview or to save.</source>
            <extracomment>English: Its attachments and its text are listed here, to preview or to save.</extracomment>
            <translation>Seus anexos e seu texto são listados aqui, para visualizar ou salvar.</translation>
        </message>
        <message>
            <source>Message</source>
            <extracomment>English: Message</extracomment>
            <translation>Mensagem</translation>
        </message>
        <message>
            <source>The message has no text.</source>
            <extracomment>English: The message has no text.</extracomment>
            <translation>A mensagem não tem texto.</translation>
        </message>
        <message>
            <source>Message Text</source>
            <extracomment>English: Message Text</extracomment>
            <translation>Texto da mensagem</translation>
        </message>
        <message>
            <source>Show or hide the text of the message</source>
            <extracomment>English: Show or hide the text of the message</extracomment>
            <translation>Mostrar ou ocultar o texto da mensagem</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>English: Preview</extracomment>
            <translation>Visualizar</translation>
        </message>
        <message>
            <source>Preview the selected file (Space)</source>
            <extracomment>English: Preview the selected file (Space)</extracomment>
            <translation>Visualizar o arquivo selecionado (Espaço)</translation>
        </message>
        <message>
            <source>Save…</source>
            <extracomment>English: Save…</extracomment>
            <translation>Salvar…</translation>
        </message>
        <message>
            <source>Save the selected files, or the whole message when none is selected</source>
            <extracomment>English: Save the selected files, or the whole message when none is selected</extracomment>
            <translation>Salvar os arquivos selecionados, ou a mensagem inteira quando nenhum estiver selecionado</translation>
        </message>
        <message>
            <source>Save All…</source>
            <extracomment>English: Save All…</extracomment>
            <translation>Salvar tudo…</translation>
        </message>
        <message>
            <source>Save every listed file into a folder</source>
            <extracomment>English: Save every listed file into a folder</extracomment>
            <translation>Salvar todos os arquivos listados em uma pasta</translation>
        </message>
        <message>
            <source>Clear</source>
            <extracomment>English: Clear</extracomment>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>No private folder can be made for the files of "%1".</source>
            <extracomment>English: No private folder can be made for the files of “%1”.</extracomment>
            <translation>Não é possível criar uma pasta privada para os arquivos de “%1”.</translation>
        </message>
        <message>
            <source>Decoding %1…</source>
            <extracomment>English: Decoding %1…</extracomment>
            <translation>Decodificando %1…</translation>
        </message>
        <message>
            <source>(no subject)</source>
            <extracomment>English: (no subject)</extracomment>
            <translation>(sem assunto)</translation>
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
            <translation>O e-mail “%1” não contém nenhum anexo winmail.dat.</translation>
        </message>
        <message>
            <source>DO NOT support the format of "%1" or FILE CORRUPTION!</source>
            <extracomment>English: “%1” is not in a supported format, or it is damaged.</extracomment>
            <translation>“%1” não está em um formato suportado, ou está danificado.</translation>
        </message>
        <message>
            <source>Parts of "%1" failed their checksum; the listed files are not among them, but the message's details may be wrong.</source>
            <extracomment>English: Parts of “%1” failed their checksum; the listed files are not among them, but the message's details may be wrong.</extracomment>
            <translation>Partes de “%1” falharam na soma de verificação; os arquivos listados não estão entre elas, mas os detalhes da mensagem podem estar errados.</translation>
        </message>
        <message numerus="yes">
            <source>"%1" is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</source>
            <extracomment>English: “%1” is damaged: the file %2 failed its checksum and may be incomplete. It is marked in the list. | “%1” is damaged: %n of its files failed their checksum and may be incomplete: %2. They are marked in the list.</extracomment>
            <translation>
                <numerusform>“%1” está danificado: o arquivo %2 falhou na soma de verificação e pode estar incompleto. Ele está marcado na lista.</numerusform>
                <numerusform>“%1” está danificado: %n de seus arquivos falharam na soma de verificação e podem estar incompletos: %2. Eles estão marcados na lista.</numerusform>
            </translation>
        </message>
        <message>
            <source>Are you sure to remove all files?</source>
            <extracomment>English: Clear the list? Only the list is emptied: no file is deleted from the disk.</extracomment>
            <translation>Limpar a lista? Somente a lista é esvaziada: nenhum arquivo é excluído do disco.</translation>
        </message>
        <message>
            <source>Yes</source>
            <extracomment>English: Yes</extracomment>
            <translation>Sim</translation>
        </message>
        <message>
            <source>No</source>
            <extracomment>English: No</extracomment>
            <translation>Não</translation>
        </message>
        <message>
            <source>Winmail</source>
            <extracomment>English: Winmail</extracomment>
            <translation>Winmail</translation>
        </message>
        <message>
            <source>Please select the destination</source>
            <extracomment>English: Choose the destination</extracomment>
            <translation>Escolha o destino</translation>
        </message>
        <message>
            <source>Save</source>
            <extracomment>English: Save</extracomment>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Saving…</source>
            <extracomment>English: Saving…</extracomment>
            <translation>Salvando…</translation>
        </message>
        <message numerus="yes">
            <source>%n item(s) could not be saved.</source>
            <extracomment>English: %n item could not be saved. | %n items could not be saved.</extracomment>
            <translation>
                <numerusform>Não foi possível salvar %n item.</numerusform>
                <numerusform>Não foi possível salvar %n itens.</numerusform>
            </translation>
        </message>
        <message>
            <source>These items could not be saved:
%1</source>
            <extracomment>English: These items could not be saved:
%1</extracomment>
            <translation>Não foi possível salvar estes itens:
%1</translation>
        </message>
        <message>
            <source>Saved as "%1".</source>
            <extracomment>English: Saved as “%1”.</extracomment>
            <translation>Salvo como “%1”.</translation>
        </message>
        <message numerus="yes">
            <source>Saved %n item(s) into "%1".</source>
            <extracomment>English: Saved %n item into “%1”. | Saved %n items into “%1”.</extracomment>
            <translation>
                <numerusform>%n item salvo em “%1”.</numerusform>
                <numerusform>%n itens salvos em “%1”.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>ORZipRewriter</name>
        <message>
            <source>Archives split into volumes cannot be changed.</source>
            <extracomment>English: Archives split into volumes cannot be changed.</extracomment>
            <translation>Arquivos compactados divididos em volumes não podem ser alterados.</translation>
        </message>
        <message>
            <source>The archive is damaged: its directory cannot be read.</source>
            <extracomment>English: The archive is damaged: its directory cannot be read.</extracomment>
            <translation>O arquivo compactado está danificado: seu diretório não pode ser lido.</translation>
        </message>
        <message>
            <source>The archive is damaged: it ends before its directory.</source>
            <extracomment>English: The archive is damaged: it ends before its directory.</extracomment>
            <translation>O arquivo compactado está danificado: ele termina antes do seu diretório.</translation>
        </message>
        <message>
            <source>A name is too long for a zip archive.</source>
            <extracomment>English: A name is too long for a zip archive.</extracomment>
            <translation>Um nome é longo demais para um arquivo zip.</translation>
        </message>
    </context>
    <context>
        <name>ORZipVolumes</name>
        <message>
            <source>The archive could not be cut into parts: its end is not that of a zip archive.</source>
            <extracomment>English: The archive could not be cut into parts: its end is not that of a zip archive.</extracomment>
            <translation>Não foi possível dividir o arquivo compactado em partes: seu final não é o de um arquivo zip.</translation>
        </message>
        <message numerus="yes">
            <source>A zip archive can be cut into at most %n parts; choose larger parts.</source>
            <extracomment>English: A zip archive can be cut into at most %n part; choose larger parts. | A zip archive can be cut into at most %n parts; choose larger parts.</extracomment>
            <translation>
                <numerusform>Um arquivo zip pode ser dividido em no máximo %n parte; escolha partes maiores.</numerusform>
                <numerusform>Um arquivo zip pode ser dividido em no máximo %n partes; escolha partes maiores.</numerusform>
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
            <translation>Aguardando</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>English: Cancel</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
</TS>
