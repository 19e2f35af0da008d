// tarnvale-winmail: the program's TNEF decoder on the command line.
#include "winmail/lib/mail.h"
#include "winmail/lib/tnef.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>

namespace {

const char USAGE[] = "Usage: tarnvale-winmail [OPTIONS] FILE\n";

const char HELP[] =
    "Decodes an Outlook winmail.dat (TNEF) file into its attachments and, on\n"
    "request, its message body. FILE \"-\" reads standard input. FILE may also be\n"
    "a mail (.eml): each winmail.dat (application/ms-tnef) part in it is decoded,\n"
    "several parts each into a folder named after its message's subject.\n"
    "\n"
    "Output:\n"
    "  -C, --directory=DIR   write the files into DIR, which must exist\n"
    "                        (default: the current directory)\n"
    "  -t, --list            list the files that the stream holds; write nothing\n"
    "  -b, --save-body       also write every form of the message body that the\n"
    "                        stream carries (NAME.rtf, NAME.html, NAME.txt)\n"
    "      --body-pref=PREF  write one body form only: the first that the stream\n"
    "                        carries, in the order of PREF, up to three of the\n"
    "                        letters r (RTF), h (HTML), t (text); \"all\" writes\n"
    "                        every form. Implies --save-body\n"
    "      --body-name=NAME  base name of the body files (default: MailBody)\n"
    "  -e, --embedded        decode an attachment that is itself a message into a\n"
    "                        folder named after its subject (its attachments and\n"
    "                        body inside) instead of writing it as one object file\n"
    "      --keep-object     with --embedded, also write the message's raw object\n"
    "\n"
    "Existing files (by default a file is never replaced: it is reported and skipped):\n"
    "  -f, --overwrite       replace existing files\n"
    "  -n, --number-new      keep existing files and write the new one as NAME.1,\n"
    "                        NAME.2, ...\n"
    "  -i, --confirm         ask before writing each file (answer y to write it)\n"
    "\n"
    "Names:\n"
    "      --windows-paths   keep the folders of names such as docs\\x.doc; the\n"
    "                        folders must already exist below DIR\n"
    "      --keep-absolute   with --windows-paths, keep an absolute folder part\n"
    "                        (\\\\server\\x.doc) below DIR instead of stripping it\n"
    "      --escape-shell    also escape shell characters (space ; ` ' [ ] { } ( ))\n"
    "                        and bytes of 0x80 and above in names as %XX\n"
    "\n"
    "Diagnostics:\n"
    "  -w, --warnings        print warnings, and a line for every file written\n"
    "                        (with --list: also its size and date)\n"
    "      --list-types      add the MIME type and content ID to listed files\n"
    "  -T, --trace           trace every attribute and property on standard output\n"
    "\n"
    "Damaged input:\n"
    "      --lenient-checksum  warn about a wrong attribute checksum instead of\n"
    "                          stopping\n"
    "      --lenient-mapi      skip a property block with an invalid property type\n"
    "                          instead of stopping\n"
    "      --trailing-crlf     accept a carriage return and line feed after the\n"
    "                          last attribute\n"
    "\n"
    "  -h, --help            show this help and exit\n"
    "\n"
    "Names stored as 8-bit text are converted from the message's code page to\n"
    "UTF-8. Written files get the modification date that the message gives them.\n"
    "\n"
    "Exit status: 0 when the stream was decoded to its end, 1 when FILE is not a\n"
    "TNEF stream, can't be read, or decoding stopped on an error; 2 for a usage\n"
    "error; 3 for a mail without a winmail.dat part.\n";

enum long_only_option : int {
    OPT_BODY_PREF = 1000,
    OPT_BODY_NAME,
    OPT_WINDOWS_PATHS,
    OPT_KEEP_ABSOLUTE,
    OPT_ESCAPE_SHELL,
    OPT_LIST_TYPES,
    OPT_LENIENT_CHECKSUM,
    OPT_LENIENT_MAPI,
    OPT_TRAILING_CRLF,
    OPT_KEEP_OBJECT,
};

// The whole file, or null with errno set.
unsigned char *read_whole(FILE *stream, size_t *size)
{
    size_t capacity = 1 << 16;
    size_t used = 0;
    auto *data = static_cast<unsigned char *>(malloc(capacity));
    while (data != nullptr) {
        used += fread(data + used, 1, capacity - used, stream);
        if (used < capacity) {
            if (ferror(stream)) {
                free(data);
                return nullptr;
            }
            *size = used;
            return data;
        }
        capacity *= 2;
        auto *bigger = static_cast<unsigned char *>(realloc(data, capacity));
        if (bigger == nullptr) {
            free(data);
            errno = ENOMEM;
            return nullptr;
        }
        data = bigger;
    }
    errno = ENOMEM;
    return nullptr;
}

int usage_error(const char *message)
{
    if (message != nullptr) {
        fprintf(stderr, "tarnvale-winmail: %s\n", message);
    }
    fputs(USAGE, stderr);
    fputs("Try 'tarnvale-winmail --help' for more information.\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    static const option options[] = {
        {"directory", required_argument, nullptr, 'C'},
        {"list", no_argument, nullptr, 't'},
        {"save-body", no_argument, nullptr, 'b'},
        {"body-pref", required_argument, nullptr, OPT_BODY_PREF},
        {"body-name", required_argument, nullptr, OPT_BODY_NAME},
        {"overwrite", no_argument, nullptr, 'f'},
        {"number-new", no_argument, nullptr, 'n'},
        {"confirm", no_argument, nullptr, 'i'},
        {"windows-paths", no_argument, nullptr, OPT_WINDOWS_PATHS},
        {"keep-absolute", no_argument, nullptr, OPT_KEEP_ABSOLUTE},
        {"escape-shell", no_argument, nullptr, OPT_ESCAPE_SHELL},
        {"warnings", no_argument, nullptr, 'w'},
        {"list-types", no_argument, nullptr, OPT_LIST_TYPES},
        {"trace", no_argument, nullptr, 'T'},
        {"lenient-checksum", no_argument, nullptr, OPT_LENIENT_CHECKSUM},
        {"lenient-mapi", no_argument, nullptr, OPT_LENIENT_MAPI},
        {"trailing-crlf", no_argument, nullptr, OPT_TRAILING_CRLF},
        {"embedded", no_argument, nullptr, 'e'},
        {"keep-object", no_argument, nullptr, OPT_KEEP_OBJECT},
        {"help", no_argument, nullptr, 'h'},
        {nullptr, 0, nullptr, 0},
    };

    uint32_t flags = 0;
    const char *directory = nullptr;
    const char *body_pref = "all";
    const char *body_name = "MailBody";
    opterr = 0;
    int c;
    while ((c = getopt_long(argc, argv, ":C:tbfniwTeh", options, nullptr)) != -1) {
        switch (c) {
        case 'C':
            directory = optarg;
            break;
        case 't':
            flags |= tnef::FLAG_LIST_ONLY;
            break;
        case 'b':
            flags |= tnef::FLAG_SAVE_BODY;
            break;
        case OPT_BODY_PREF:
            flags |= tnef::FLAG_SAVE_BODY;
            body_pref = optarg;
            break;
        case OPT_BODY_NAME:
            body_name = optarg;
            break;
        case 'f':
            flags |= tnef::FLAG_OVERWRITE;
            break;
        case 'n':
            flags |= tnef::FLAG_NUMBER_NEW;
            break;
        case 'i':
            flags |= tnef::FLAG_CONFIRM;
            break;
        case OPT_WINDOWS_PATHS:
            flags |= tnef::FLAG_WINDOWS_PATHS;
            break;
        case OPT_KEEP_ABSOLUTE:
            flags |= tnef::FLAG_KEEP_ABSOLUTE;
            break;
        case OPT_ESCAPE_SHELL:
            flags |= tnef::FLAG_ESCAPE_SHELL;
            break;
        case 'w':
            flags |= tnef::FLAG_WARN;
            break;
        case OPT_LIST_TYPES:
            flags |= tnef::FLAG_LIST_TYPES;
            break;
        case 'T':
            flags |= tnef::FLAG_TRACE;
            break;
        case OPT_LENIENT_CHECKSUM:
            flags |= tnef::FLAG_LENIENT_CHECKSUM;
            break;
        case OPT_LENIENT_MAPI:
            flags |= tnef::FLAG_LENIENT_MAPI;
            break;
        case OPT_TRAILING_CRLF:
            flags |= tnef::FLAG_TRAILING_CRLF;
            break;
        case 'e':
            flags |= tnef::FLAG_EMBEDDED;
            break;
        case OPT_KEEP_OBJECT:
            flags |= tnef::FLAG_KEEP_OBJECT;
            break;
        case 'h':
            fputs(USAGE, stdout);
            fputs(HELP, stdout);
            return 0;
        case ':':
            return usage_error("an option is missing its argument");
        default:
            return usage_error("unknown option");
        }
    }
    if (optind != argc - 1) {
        return usage_error(optind == argc ? "no FILE given" : "more than one FILE given");
    }
    const char *path = argv[optind];
    bool from_stdin = strcmp(path, "-") == 0;
    if (from_stdin && (flags & tnef::FLAG_CONFIRM)) {
        return usage_error("--confirm reads its answers from standard input, which is FILE");
    }
    if (body_pref[0] == '\0') {
        return usage_error("--body-pref needs \"all\" or some of the letters r, h, t");
    }

    FILE *stream = from_stdin ? stdin : fopen(path, "rb");
    if (stream == nullptr) {
        fprintf(stderr, "tarnvale-winmail: %s: %s\n", path, strerror(errno));
        return 1;
    }
    if (!from_stdin) {
        // A mail is read whole; a TNEF stream is decoded as it is read.
        unsigned char head[512];
        size_t n = fread(head, 1, sizeof head, stream);
        if (tnef::looks_like_mail(path, head, n)) {
            rewind(stream);
            size_t size = 0;
            unsigned char *mail = read_whole(stream, &size);
            fclose(stream);
            if (mail == nullptr) {
                fprintf(stderr, "tarnvale-winmail: %s: %s\n", path, strerror(errno));
                return 1;
            }
            int rc = tnef::decode_mail(mail, size, directory, body_name, body_pref, flags);
            free(mail);
            return rc == tnef::MAIL_NO_TNEF ? 3 : rc;
        }
        rewind(stream);
    }
    int result = tnef::decode_tnef_stream(stream, directory, body_name, body_pref, flags);
    if (!from_stdin) {
        fclose(stream);
    }
    return result;
}
