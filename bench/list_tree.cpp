// Times the browser's lister and tree builder on one archive, headlessly: opening,
// listing into placeholders and building the tree, as the browser does on its worker.
// Prints the seconds taken and the number of entries.
#include "browser/ORArchiveTree.h"
#include "browser/ORUnarchiveWrapper.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: list_tree ARCHIVE\n", stderr);
        return 2;
    }
    QTemporaryDir temporary;
    if (!temporary.isValid())
        return 1;
    QElapsedTimer timer;
    timer.start();
    ORUnarchiveWrapper wrapper(QString::fromLocal8Bit(argv[1]));
    wrapper.chooseNameEncoding(nullptr);
    if (!wrapper.obtainArchiveContents({}, temporary.path()))
        return 1;
    const auto tree = ORArchiveTree::generateTree(wrapper);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%.4f %zu\n", seconds, wrapper.archiveContents().size());
    return tree ? 0 : 1;
}
