#pragma once

#include "archive/extraction/ORArchiveExtractorDelegate.h"

#include <QString>
#include <QStringList>
#include <memory>

// The reader's extraction object for one archive (all of its volumes).
//
// Use: ORArchiveReader::openForExtraction(); configure; parse(); set the destination and the
// enclosing folder; unarchive(). All work and every delegate callback happens on the calling
// thread. Nothing is ever written outside the destination, and no existing item is replaced.
class ORArchiveExtractor
{
public:
    virtual ~ORArchiveExtractor() = default;

    // Outer archive: the first volume's path, and the paths of every volume file.
    virtual QString filename() const = 0;
    virtual QStringList allFilenames() const = 0;
    // True when the folder could not be listed to look for the other volumes.
    virtual bool volumeScanningFailed() const = 0;
    // After MissingVolume: the path of the volume that is missing (the first absent one, or
    // the one after the last present when the data stopped short); empty when unknown.
    virtual QString missingVolumeName() const = 0;
    // After MissingProgram: the program that would read the archive and its Debian package.
    virtual QString neededProgram() const { return QString(); }
    virtual QString neededPackage() const { return QString(); }

    // True when the format lets the password's text encoding matter (zip traditional
    // encryption); false for AES zip, 7z, rar.
    virtual bool caresAboutPasswordEncoding() const = 0;
    // Path of the file being read now (the current volume).
    virtual QString currentFilename() const = 0;
    virtual void setPasswordEncodingName(const QString &encodingName) = 0;
    virtual void setPassword(const QString &password) = 0;

    virtual void setDelegate(ORArchiveExtractorDelegate *delegate) = 0;

    // Options (defaults: all false).
    virtual void setPropagatesRelevantMetadata(bool on) = 0;
    virtual void setAlwaysRenamesFiles(bool on) = 0;
    virtual void setCopiesArchiveModificationTimeToEnclosingDirectory(bool on) = 0;
    virtual void setCopiesArchiveModificationTimeToSoloItems(bool on) = 0;
    virtual void setResetsDateForSoloItems(bool on) = 0;
    // Bytes that one unarchive() may write before the delegate is asked whether to go on
    // (extractionExceedsExpansionLimit); 0, the default, is
    // ORExtractionLimits::expansionLimit() of the archive's size.
    virtual void setExpansionLimit(qint64 bytes) = 0;

    // Only entries whose index was added are extracted (when any was added).
    virtual void addIndexFilter(int index) = 0;

    // On: unarchive() tests the archive instead: it reads every entry's data to its end
    // through the same checks (CRCs, the format's own checks, sizes) and reports each entry
    // as extraction would, but writes nothing. The destination is then only where another
    // program that unpacks the archive may write, in a private folder of its own that goes
    // when the pass ends; with none, that folder is made in the system's temporary folder.
    virtual void setTestsOnly(bool on) = 0;

    // Reads what extraction needs before it starts (entry names for encoding detection,
    // top-level items). Cheap for streamed formats whose names are all ASCII or Unicode.
    virtual int parse() = 0;

    virtual void setDestination(const QString &folder) = 0;
    virtual void setRemovesEnclosingDirectoryForSoloItems(bool on) = 0;
    // Name of the folder that encloses the extracted items; a null string = no enclosing
    // folder (items go straight into the destination). Defaults to defaultEnclosingDirectoryName().
    virtual void setEnclosingDirectoryName(const QString &name) = 0;
    // The archive's name without its archive extensions: photos.tar.gz -> photos,
    // x.part1.rar -> x, y.7z.001 -> y.
    virtual QString defaultEnclosingDirectoryName() const = 0;

    // Extracts; returns an ORArchiveError code.
    virtual int unarchive() = 0;

    // Reports after unarchive():
    // the enclosing folder's name used (or that would have been used); null with none.
    virtual QString enclosingDirectoryName() const = 0;
    // full path of the single top-level item created in the destination.
    virtual QString createdItem() const = 0;
    // true when the archive held a single top-level item.
    virtual bool wasSoloItem() const = 0;
};
