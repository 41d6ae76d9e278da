/*
 * Carries out the database tool's jobs: moving rows from one SQLite file into another, and packing
 * or unpacking a small zip archive. Run picks the job from the first argument, and each job
 * returns an exit code after saying on stderr why it stopped. Inside Update the SQLite helpers
 * throw Failure, which Update turns into a rollback and a code. The archive side throws nothing of
 * its own and passes codes and a text along. Decompress needs AcceptEntries to pass the whole
 * archive before WriteEntry creates a file. Handles sit in unique_ptr wrappers, so an early return
 * or a throw releases them.
 */
#include "DbTool.h"

#include <sqlite3.h>
#include <zip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace DbTool
{

namespace
{

// The format must hold exactly one %s, which takes the detail; a fixed message therefore goes in
// as the detail of a plain "%s".
void Say(const char* format, const std::string& detail)
{
    std::fprintf(stderr, "%s: ", VX_DBTOOL_NAME);
    std::fprintf(stderr, format, detail.c_str());
    std::fputc('\n', stderr);
}

// ---- databases ----------------------------------------------------------------------------------

struct CloseDb
{
    // The _v2 form tolerates statements that are still open and puts the real close off until the
    // last of them is finalised.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, CloseDb>;

// Ties a statement to its scope, so it is finalised even when Step throws halfway through the
// rows.
struct FinalizeStmt
{
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, FinalizeStmt>;

// Names read from a file are quoted as identifiers, never pasted as they are.
std::string Quote(const std::string& name)
{
    // Doubles each quote inside the name, so a"b becomes "a""b" and cannot end the identifier
    // early.
    std::string quoted = "\"";
    for (char c : name)
    {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// A file path as an SQLite URI, so that the source opens read-only whatever its name holds.
std::string FileUri(const std::string& path, const char* query)
{
    // A '?', '#' or '%' in the path would otherwise be read as URI syntax. For example "/tmp/a
    // b?.db" with "mode=ro" becomes "file:/tmp/a%20b%3F.db?mode=ro". The loop takes bytes as
    // unsigned, which keeps both hex digits within 0 to 15.
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path)
    {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~')
        {
            uri += static_cast<char>(c);
            continue;
        }
        uri += '%';
        uri += kHex[c >> 4];
        uri += kHex[c & 15];
    }
    return uri + "?" + query;
}

// Holds its own copy of the message, because the text from sqlite3_errmsg may change with the next
// call on the connection, such as the finalising done while the exception unwinds.
class Failure
{
public:
    explicit Failure(std::string text) : m_text(std::move(text)) {}
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

// Compiles the first statement in the text only, so callers pass one statement at a time. On
// failure stmt stays null and there is nothing to release.
StmtPtr Prepare(sqlite3* db, const std::string& sql)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
        throw Failure(sqlite3_errmsg(db));
    return StmtPtr(stmt);
}

// True means a row is ready to read, false means the statement has finished. Any other result, a
// locked database included, is thrown, so a loop over Step cannot mistake an error for the end of
// the rows.
bool Step(sqlite3* db, sqlite3_stmt* stmt)
{
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        throw Failure(sqlite3_errmsg(db));
    return false;
}

// Runs the statement to its end and drops the rows it may return.
void Execute(sqlite3* db, const std::string& sql)
{
    StmtPtr stmt = Prepare(db, sql);
    while (Step(db, stmt.get()))
    {
    }
}

// Collects the first column of each row. The text is copied at once because SQLite's pointer is
// good only until the next step; a NULL becomes an empty string.
std::vector<std::string> Texts(sqlite3* db, const std::string& sql)
{
    std::vector<std::string> texts;
    StmtPtr stmt = Prepare(db, sql);
    while (Step(db, stmt.get()))
    {
        const auto* text = sqlite3_column_text(stmt.get(), 0);
        texts.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    return texts;
}

// The schema name is pasted in unquoted, so it has to be a fixed word; Update passes "main" and
// "old". The escaped underscore leaves out sqlite_sequence and its like, but would keep a table
// called sqlitedata.
std::vector<std::string> Tables(sqlite3* db, const char* schema)
{
    return Texts(db, std::string("SELECT name FROM ") + schema +
                         ".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                         "ORDER BY name;");
}

std::vector<std::string> Columns(sqlite3* db, const char* schema, const std::string& table)
{
    std::vector<std::string> columns;
    StmtPtr stmt = Prepare(db, std::string("SELECT name FROM pragma_table_info(?1, ?2);"));
    sqlite3_bind_text(stmt.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(stmt.get(), 2, schema, -1, SQLITE_STATIC);
    while (Step(db, stmt.get()))
        columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
    return columns;
}

// The tables whose content is the file's version are never copied: the staged file keeps its own.
bool IsVersionTable(const std::string& table)
{
    return table == "TInfo_Version";
}

// Replaces the staged table's rows with the source's, matching columns by name and not by
// position. With staged columns Id, Name, Colour and source columns Name, Id, Old, the list is
// "Id", "Name"; Colour takes its default and Old is dropped.
void CopyTable(sqlite3* db, const std::string& table)
{
    const std::vector<std::string> target = Columns(db, "main", table);
    const std::vector<std::string> source = Columns(db, "old", table);
    const std::set<std::string> sourceSet(source.begin(), source.end());
    std::string list;
    for (const std::string& column : target)
    {
        if (!sourceSet.count(column))
            continue;
        list += (list.empty() ? "" : ", ") + Quote(column);
    }
    // Must come before the DELETE: with no column in common the staged table keeps its rows
    // instead of being emptied.
    if (list.empty())
        return;
    Execute(db, "DELETE FROM main." + Quote(table) + ";");
    Execute(db, "INSERT INTO main." + Quote(table) + " (" + list + ") SELECT " + list + " FROM old." +
                    Quote(table) + ";");
}

// The staged file's own version in the settings table, to be put back after the copy.
bool ReadSettingsVersion(sqlite3* db, sqlite3_value** saved)
{
    // Without this test, preparing the SELECT below would throw for a staged file that has no such
    // table, and the whole update would fail.
    if (Columns(db, "main", "TCfg_SystemParam").empty())
        return false;
    StmtPtr stmt = Prepare(db, "SELECT DatabaseVersion FROM main.TCfg_SystemParam WHERE ConfigType = 0;");
    if (!Step(db, stmt.get()))
        return false;
    *saved = sqlite3_value_dup(sqlite3_column_value(stmt.get(), 0));
    // The value is a duplicate because the column's own value ends with the statement. The caller
    // owns it and frees it with sqlite3_value_free. False means there is nothing to put back.
    return *saved != nullptr;
}

// Runs after the copy, when the settings row may carry the source's version, and writes the saved
// one over it.
void RestoreSettingsVersion(sqlite3* db, sqlite3_value* saved)
{
    StmtPtr stmt = Prepare(db, "UPDATE main.TCfg_SystemParam SET DatabaseVersion = ?1 WHERE ConfigType = 0;");
    sqlite3_bind_value(stmt.get(), 1, saved);
    Step(db, stmt.get());
    // No changed row means the copied settings have no row with ConfigType 0. The throw comes
    // before COMMIT, so Update rolls the whole copy back.
    if (sqlite3_changes(db) == 0)
        throw Failure("the source holds no settings row of its version");
}

void CheckStaged(sqlite3* db)
{
    const std::vector<std::string> integrity = Texts(db, "PRAGMA main.integrity_check;");
    if (integrity.size() != 1 || integrity[0] != "ok")
        throw Failure("integrity check of the staged file failed");
    if (!Texts(db, "PRAGMA main.foreign_key_check;").empty())
        throw Failure("foreign key check of the staged file failed");
}

// Follows symbolic links, so a link to a regular file counts. A path that cannot be examined for
// whatever reason gives false.
bool IsRegularFile(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// ---- archives -----------------------------------------------------------------------------------

std::string BaseName(const std::string& path)
{
    // "/data/a.db" gives "a.db"; a path without a slash comes back whole, and one that ends in a
    // slash gives an empty name.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The text must be longer than the ending, so ".db" alone does not match. Case counts: "A.DB" does
// not end with ".db".
bool EndsWith(const std::string& text, const char* end)
{
    const size_t n = std::strlen(end);
    return text.size() > n && text.compare(text.size() - n, n, end) == 0;
}

// A plain base name of a database file: no folder part, no "..", no control characters.
bool IsAcceptedEntryName(const std::string& name)
{
    // The leading dot rules out "." and ".." as well as hidden files.
    if (name.empty() || name.size() > 255 || name[0] == '.')
        return false;
    // Bytes are compared as unsigned, so the bytes of a UTF-8 name from 0x80 up pass instead of
    // counting as negative and below 0x20.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ':')
            return false;
    return EndsWith(name, ".db") || EndsWith(name, ".mdb");
}

// Discarding closes the archive without writing pending changes. After a successful zip_close the
// handle is already freed, so the owner has to release it first, as Compress does.
struct CloseZip
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipPtr = std::unique_ptr<zip_t, CloseZip>;

// The size is the unpacked size the archive states, which WriteEntry then enforces as a ceiling.
struct Entry
{
    zip_uint64_t index;
    std::string name;
    zip_uint64_t size;
};

// Every entry checked before anything is written; the reason in text when one is refused.
bool AcceptEntries(zip_t* archive, std::vector<Entry>& entries, std::string& text)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || count > MAX_ENTRIES)
    {
        text = "more than " + std::to_string(MAX_ENTRIES) + " entries";
        return false;
    }
    std::set<std::string> names;
    for (zip_int64_t i = 0; i < count; ++i)
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // A field of the stat counts only when its bit in valid is set, so an entry without a
        // known name or size is refused here.
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
        {
            text = "an unreadable entry";
            return false;
        }
        const std::string name = stat.name;
        // A repeated name is refused as well, since the second entry could not be created beside
        // the first.
        if (!IsAcceptedEntryName(name) || !names.insert(name).second)
        {
            text = "entry name \"" + name + "\"";
            return false;
        }
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(i), 0, &system,
                                             &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX)
        {
            // Archives made on Unix keep the file mode in the upper 16 bits. 0x81A40000 gives
            // 0100644, a regular file, while 0xA1FF0000 gives 0120777, a symbolic link, which is
            // refused. Mode 0 says nothing about the type and is let through.
            const mode_t mode = static_cast<mode_t>(attributes >> 16);
            if (mode != 0 && !S_ISREG(mode))
            {
                text = "entry \"" + name + "\" is no regular file";
                return false;
            }
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        {
            text = "entry \"" + name + "\" is encrypted";
            return false;
        }
        if ((stat.valid & ZIP_STAT_COMP_METHOD) &&
            !zip_compression_method_supported(static_cast<zip_int32_t>(stat.comp_method), 0))
        {
            text = "entry \"" + name + "\" is packed in an unknown way";
            return false;
        }
        // An entry of exactly MAX_ENTRY_BYTES, 1073741824 bytes, still passes.
        if (stat.size > MAX_ENTRY_BYTES)
        {
            text = "entry \"" + name + "\" is too large";
            return false;
        }
        entries.push_back({static_cast<zip_uint64_t>(i), name, stat.size});
    }
    return true;
}

// Writes one entry as a new owner-only file in the folder; never more than its stated size. bCreated
// tells whether the file is this call's (and so to be removed on failure).
int WriteEntry(zip_t* archive, int folder, const Entry& entry, std::string& text, bool& bCreated)
{
    // Cleared before anything can fail, so that Decompress does not delete a file that was there
    // before.
    bCreated = false;
    zip_file_t* in = zip_fopen_index(archive, entry.index, 0);
    if (in == nullptr)
    {
        text = "cannot read entry \"" + entry.name + "\"";
        return EXIT_ARCHIVE_REFUSED;
    }
    // Creating relative to the open folder keeps all entries in that one directory even if its
    // path changes meanwhile. O_EXCL makes an existing name an error, so nothing is overwritten.
    const int out =
        ::openat(folder, entry.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (out < 0)
    {
        zip_fclose(in);
        text = "cannot create \"" + entry.name + "\": " + std::strerror(errno);
        return EXIT_IO;
    }
    bCreated = true;
    int result = EXIT_OK;
    zip_uint64_t written = 0;
    std::vector<char> buffer(1 << 16);
    for (;;)
    {
        const zip_int64_t n = zip_fread(in, buffer.data(), buffer.size());
        if (n < 0)
        {
            text = "entry \"" + entry.name + "\" is damaged";
            result = EXIT_ARCHIVE_REFUSED;
            break;
        }
        if (n == 0)
            break;
        written += static_cast<zip_uint64_t>(n);
        // Checked before the write, so the file on disk does not grow past the stated size even
        // when the packed data yields more.
        if (written > entry.size || written > MAX_ENTRY_BYTES)
        {
            text = "entry \"" + entry.name + "\" is larger than it says";
            result = EXIT_ARCHIVE_REFUSED;
            break;
        }
        // A write that takes only part of the block counts as a failure too.
        if (::write(out, buffer.data(), static_cast<size_t>(n)) != n)
        {
            text = "cannot write \"" + entry.name + "\"";
            result = EXIT_IO;
            break;
        }
    }
    zip_fclose(in);
    // Closing can report a write error that was held back until then. An earlier failure keeps its
    // own text and code.
    if (::close(out) != 0 && result == EXIT_OK)
    {
        text = "cannot write \"" + entry.name + "\"";
        result = EXIT_IO;
    }
    return result;
}

} // namespace

int Update(const std::string& source, const std::string& staged)
{
    if (!IsRegularFile(source) || !IsRegularFile(staged))
    {
        Say("%s", "the source or the staged file does not exist");
        return EXIT_DATABASE;
    }
    sqlite3* raw = nullptr;
    // SQLITE_OPEN_URI holds for the whole connection and is what lets ATTACH understand the
    // "file:" form with mode=ro. Without SQLITE_OPEN_CREATE a missing file is an error and no new
    // database appears.
    const int rc = sqlite3_open_v2(staged.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands back a handle even when opening fails, so it gets its owner before rc
    // is looked at.
    DbPtr db(raw);
    if (rc != SQLITE_OK)
    {
        Say("cannot open the staged file: %s", raw ? sqlite3_errmsg(raw) : "out of memory");
        return EXIT_DATABASE;
    }
    sqlite3_value* version = nullptr;
    bool bInTransaction = false;
    try
    {
        Execute(db.get(), "PRAGMA foreign_keys = OFF;");
        StmtPtr attach = Prepare(db.get(), "ATTACH DATABASE ?1 AS old;");
        const std::string uri = FileUri(source, "mode=ro");
        sqlite3_bind_text(attach.get(), 1, uri.c_str(), -1, SQLITE_TRANSIENT);
        Step(db.get(), attach.get());
        attach.reset();
        const std::vector<std::string> sourceTables = Tables(db.get(), "old");
        const std::set<std::string> sourceSet(sourceTables.begin(), sourceTables.end());
        // Takes the write lock at once, so a staged file in use elsewhere fails here before a row
        // has changed.
        Execute(db.get(), "BEGIN IMMEDIATE;");
        bInTransaction = true;
        // Has to be read before the loop, because CopyTable may delete and replace the settings
        // rows.
        const bool bSettings = ReadSettingsVersion(db.get(), &version);
        // The names are all read before the first copy starts. Tables that only the staged file
        // has keep their rows, and tables that only the source has are ignored.
        for (const std::string& table : Tables(db.get(), "main"))
        {
            if (sourceSet.count(table) && !IsVersionTable(table))
                CopyTable(db.get(), table);
        }
        if (bSettings)
            RestoreSettingsVersion(db.get(), version);
        Execute(db.get(), "COMMIT;");
        // From here on a failure must not roll back, as no transaction is open. DETACH waits for
        // the commit because a database still in a transaction is locked.
        bInTransaction = false;
        Execute(db.get(), "DETACH DATABASE old;");
        CheckStaged(db.get());
    }
    catch (const Failure& failure)
    {
        // Uses sqlite3_exec directly, since Execute could throw out of this handler.
        if (bInTransaction)
            sqlite3_exec(db.get(), "ROLLBACK;", nullptr, nullptr, nullptr);
        // Freeing null does nothing, which covers a failure before the version was read.
        sqlite3_value_free(version);
        Say("update failed: %s", failure.Text());
        return EXIT_DATABASE;
    }
    sqlite3_value_free(version);
    return EXIT_OK;
}

int Compress(const std::string& first, const std::string& second, const std::string& archive)
{
    // "/a/x.db" and "/b/x.db" would both be packed as x.db, and AcceptEntries refuses an archive
    // with a repeated name.
    if (BaseName(first) == BaseName(second))
    {
        Say("%s", "the two files need different names");
        return EXIT_USAGE;
    }
    for (const std::string& path : {first, second})
    {
        if (!IsRegularFile(path))
        {
            Say("no such file: %s", path);
            return EXIT_IO;
        }
    }
    // Lies beside the target, so the final rename stays within one directory and replaces an older
    // archive in one step. A leftover from an earlier run is removed first, because ZIP_EXCL would
    // fail on it.
    const std::string temporary = archive + ".part";
    ::unlink(temporary.c_str());
    int error = 0;
    zip_t* raw = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_EXCL, &error);
    if (raw == nullptr)
    {
        Say("cannot create %s", temporary);
        return EXIT_IO;
    }
    ZipPtr zip(raw);
    for (const std::string& path : {first, second})
    {
        zip_source_t* source = zip_source_file(zip.get(), path.c_str(), 0, -1);
        // A successful add passes the source on to the archive; after a failed one it still
        // belongs to this function and is freed below. The file's content is not read until
        // zip_close.
        if (source == nullptr ||
            zip_file_add(zip.get(), BaseName(path).c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
        {
            if (source != nullptr)
                zip_source_free(source);
            Say("cannot pack %s", path);
            return EXIT_IO;
        }
    }
    // The packing and writing happen here. When it fails the handle stays open, and the ZipPtr
    // discards it on return.
    if (zip_close(zip.get()) != 0)
    {
        Say("cannot write %s", temporary);
        ::unlink(temporary.c_str());
        return EXIT_IO;
    }
    // zip_close has freed the handle, so the ZipPtr must let go of it or it would be freed twice.
    zip.release();
    // Permissions are narrowed before the rename, so the archive appears under its final name
    // already owner-only.
    if (::chmod(temporary.c_str(), 0600) != 0 || ::rename(temporary.c_str(), archive.c_str()) != 0)
    {
        Say("cannot write %s", archive);
        ::unlink(temporary.c_str());
        return EXIT_IO;
    }
    return EXIT_OK;
}

int Decompress(const std::string& archive, const std::string& folder)
{
    if (!IsRegularFile(archive))
    {
        Say("no such archive: %s", archive);
        return EXIT_IO;
    }
    int error = 0;
    zip_t* raw = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (raw == nullptr)
    {
        Say("%s is not an archive this tool reads", archive);
        return EXIT_ARCHIVE_REFUSED;
    }
    ZipPtr zip(raw);
    std::vector<Entry> entries;
    std::string text;
    if (!AcceptEntries(zip.get(), entries, text))
    {
        Say("archive refused: %s", text);
        return EXIT_ARCHIVE_REFUSED;
    }
    // An existing folder is accepted and keeps its permissions. Only the last part of the path is
    // created, so its parent must exist.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
    {
        Say("cannot create %s", folder);
        return EXIT_IO;
    }
    // Refuses a path whose last part is a plain file or a symbolic link, which mkdir reports as
    // EEXIST just like a folder.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
    {
        Say("cannot use the folder %s", folder);
        return EXIT_IO;
    }
    int result = EXIT_OK;
    std::vector<std::string> written;
    for (const Entry& entry : entries)
    {
        bool bCreated = false;
        result = WriteEntry(zip.get(), dir, entry, text, bCreated);
        // Recorded even when the entry failed, so a half-written file is removed with the others.
        if (bCreated)
            written.push_back(entry.name);
        if (result != EXIT_OK)
            break;
    }
    // All or nothing: one failed entry takes away the files this call made. Files that were there
    // before stay, and so does the folder.
    if (result != EXIT_OK)
    {
        for (const std::string& name : written)
            ::unlinkat(dir, name.c_str(), 0);
        Say("%s", text);
    }
    ::close(dir);
    return result;
}

int Run(int argc, char* argv[])
{
    // Leaves out the program name, so "-update" with its three operands counts as 4 arguments.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto usage = []
    {
        std::fprintf(stderr,
                     "usage: %s -update -level=1 <source.db> <staged.db>\n"
                     "       %s -compress <first.db> <second.db> <archive.zip>\n"
                     "       %s -decompress <archive.zip> <folder>\n"
                     "exit codes: 1 done, 2 usage, 3 unsupported, 4 database, 5 archive refused, 6 I/O\n",
                     VX_DBTOOL_NAME, VX_DBTOOL_NAME, VX_DBTOOL_NAME);
        return EXIT_USAGE;
    };
    if (args.empty())
        return usage();
    const std::string& command = args[0];
    if (command == "-update")
    {
        if (args.size() != 4 || args[1].rfind("-level=", 0) != 0)
            return usage();
        // A well-formed level other than 1, such as "-level=2", answers EXIT_UNSUPPORTED, while a
        // misspelt option gets the usage text.
        if (args[1] != "-level=1")
        {
            Say("unsupported %s", args[1]);
            return EXIT_UNSUPPORTED;
        }
        return Update(args[2], args[3]);
    }
    if (command == "-compress")
        return args.size() == 4 ? Compress(args[1], args[2], args[3]) : usage();
    if (command == "-decompress")
        return args.size() == 3 ? Decompress(args[1], args[2]) : usage();
    // Known only so that it can be answered with EXIT_UNSUPPORTED instead of the usage text,
    // whatever follows it.
    if (command == "-from4k")
    {
        Say("%s", "databases of the older program cannot be converted");
        return EXIT_UNSUPPORTED;
    }
    return usage();
}

} // namespace DbTool
