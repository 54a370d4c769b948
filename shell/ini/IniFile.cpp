/*
 * Reads, edits and saves settings made of [section] and name=value lines, which are scrambled on
 * disk. Load parses them into a linked list of sections, each with its own list of keys; the
 * IniFile owns these nodes and Clear frees them. The getters and setters find their entry through
 * FindKey, and numbers are kept as text and converted on access. Setters change existing keys
 * only; new ones come from Load, AddKey or FillMissing. Changes stay in memory until Save writes
 * the lists out.
 */
#include "shell/ini/IniFile.h"

#include <cstring>

#include "platform/Files.h"
#include "shell/ini/IniNumbers.h"

namespace {

// Folds A to Z alone, whatever the locale; other bytes must match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b)
        if (LowerAscii(*a) != LowerAscii(*b)) return false;
    // The loop ends with the shorter name, so both must end here: "map" against "Maps" compares 0
    // with 's' and fails.
    return *a == *b;
}

// Copies at most length characters of text, cut to the field, always terminated.
void CopyField(char* field, size_t fieldSize, const char* text, size_t length)
{
    // fieldSize must be at least 1, or the subtraction wraps round and the cut no longer limits
    // the copy.
    if (length > fieldSize - 1) length = fieldSize - 1;
    memcpy(field, text, length);
    field[length] = 0;
}

void CopyField(char* field, size_t fieldSize, const char* text)
{
    if (!text) text = "";
    // strnlen stops at the field size, so a long text is not measured to its end; the overload
    // above then cuts it.
    CopyField(field, fieldSize, text, strnlen(text, fieldSize));
}

// The caller must link the new section into a list, since Clear frees what it reaches from there.
IniSection* NewSection(const char* name, size_t length)
{
    IniSection* section = new IniSection;
    CopyField(section->name, sizeof section->name, name, length);
    return section;
}

IniKey* NewKey(const char* name, size_t nameLength, const char* value, size_t valueLength)
{
    IniKey* key = new IniKey;
    CopyField(key->name, sizeof key->name, name, nameLength);
    CopyField(key->value, sizeof key->value, value, valueLength);
    return key;
}

// A key line: the name is everything before the first '=' with the blanks left out,
// the value everything after it less one trailing line end. Null without '='.
IniKey* ParseKeyLine(const char* line)
{
    // Splitting at the first '=' keeps later ones in the value: "My Key= a=b\n" gives the name
    // "MyKey" and the value " a=b", leading blank included.
    const char* equals = strchr(line, '=');
    if (!equals) return nullptr;
    char name[kIniKeyNameSize];
    size_t nameLength = 0;
    for (const char* c = line; c < equals; ++c)
        if (*c != ' ' && nameLength < sizeof name - 1) name[nameLength++] = *c;
    const char* value = equals + 1;
    size_t valueLength = strlen(value);
    if (valueLength > 0 && value[valueLength - 1] == '\n') --valueLength;
    return NewKey(name, nameLength, value, valueLength);
}

// Reads up to and including the next '\n'.
void SkipRestOfLine(FILE* file, ScrambleKey& key)
{
    // The bytes skipped still go through ScrambleByte, because a line end can be recognised only
    // after conversion.
    for (int raw = fgetc(file); raw != EOF; raw = fgetc(file))
        if (ScrambleByte(static_cast<uint8_t>(raw), key) == '\n') return;
}

// Appends text to a line being assembled for saving; the line buffer holds the
// longest possible line, so nothing is ever cut here.
void Append(char* line, size_t& length, const char* text, size_t textSize)
{
    // Adds no terminator; the running length alone marks where the line ends.
    const size_t textLength = strnlen(text, textSize);
    memcpy(line + length, text, textLength);
    length += textLength;
}

template <typename T, typename Convert>
bool ReadNumber(IniFile& ini, const char* section, const char* keyName, T& out, Convert convert)
{
    const char* text = ini.GetValue(section, keyName);
    if (!text) return false;
    // out is overwritten even when the number is then refused, so the getters set their default
    // afterwards.
    out = convert(text);
    // A zero is only believed when the text says so itself.
    return out != 0 || text[0] == '0';
}

}  // namespace

IniFile::~IniFile() { Clear(); }

// Changes the path alone: sections already in memory stay until Load or Clear. A null path is
// refused before anything changes.
bool IniFile::SetFile(const char* newPath)
{
    if (!newPath) return false;
    CopyPath(newPath);
    cursor = nullptr;
    return true;
}

void IniFile::CopyPath(const char* newPath)
{
    // newPath must not point into path itself, which is wiped before the copy.
    memset(path, 0, sizeof path);
    CopyField(path, sizeof path, newPath);
}

void IniFile::Clear()
{
    while (sections) {
        IniSection* section = sections;
        // The list head moves on before the node is deleted, so no freed node is read. The path
        // survives, so the same file can be loaded again.
        sections = section->next;
        while (section->keys) {
            IniKey* key = section->keys;
            section->keys = key->next;
            delete key;
        }
        delete section;
    }
    cursor = nullptr;
    sectionCount = 0;
    loaded = false;
}

bool IniFile::Load()
{
    // The old content goes before the file is opened, so a failed open leaves the object empty
    // rather than holding stale settings.
    if (sections) Clear();
    sectionCount = 0;
    cursor = nullptr;
    FILE* file = OpenScrambledRead(path, key);
    if (!file) return false;

    IniSection* lastSection = nullptr;
    IniKey* lastKey = nullptr;
    char line[kIniLineSize];
    for (;;) {
        memset(line, 0, sizeof line);
        ReadScrambledLine(line, sizeof line, file, key);
        if (feof(file) || ferror(file)) break;  // the line of this call is incomplete

        const size_t length = strlen(line);
        if (length == sizeof line - 1 && line[length - 1] != '\n') {
            // Longer than a line may be: the whole line goes, so that its tail cannot
            // pass for a line of its own.
            SkipRestOfLine(file, key);
            continue;
        }
        // A length of 1 is normally a bare line end, such as the blank line Save puts after a
        // section.
        if (length <= 1 || (line[0] == '/' && line[1] == '/')) continue;
        if (line[0] == '[') {
            const char* close = strchr(line + 1, ']');
            // A heading without ']' is dropped and cursor stays put, so the keys below it join the
            // section before it.
            if (!close) continue;
            IniSection* section = NewSection(line + 1, static_cast<size_t>(close - (line + 1)));
            (lastSection ? lastSection->next : sections) = section;
            lastSection = cursor = section;
            // Makes the next key the head of this section's list; otherwise it would be linked
            // behind the last key of the section before.
            lastKey = nullptr;
            ++sectionCount;
            continue;
        }
        // Keys ahead of the first section have nowhere to go and are dropped.
        if (!cursor) continue;
        IniKey* added = ParseKeyLine(line);
        if (!added) continue;
        (lastKey ? lastKey->next : cursor->keys) = added;
        lastKey = added;
    }
    fclose(file);
    // A file that opens but holds no section also counts as a failure.
    return sectionCount != 0;
}

bool IniFile::Save(const char* target)
{
    cursor = nullptr;
    // A file of no sections holds nothing the game could read back: whatever the
    // target holds now is worth more.
    if (!target || !sections) return false;
    AtomicFileWriter writer;
    if (!writer.Open(target)) return false;
    // The byte returned here goes out first and unscrambled; the lines after it are scrambled with
    // the key passed to this call.
    const uint8_t index = DrawScrambleKey(key);
    bool ok = writer.Write(&index, 1);

    // "[name]\n" or "name=value\n", scrambled in place and written.
    char line[kIniKeyNameSize + kIniValueSize + 2];
    // Scrambling destroys the assembled text, so the next line must be built again from length 0.
    // A full key line takes at most (kIniKeyNameSize - 1) + 1 + (kIniValueSize - 1) + 1 bytes,
    // which fits the buffer. Once a write fails, ok stays false and later writes are skipped.
    auto writeLine = [&](size_t length) {
        for (size_t i = 0; i < length; ++i)
            line[i] = static_cast<char>(ScrambleByte(static_cast<uint8_t>(line[i]), key));
        ok = ok && writer.Write(line, length);
    };
    for (const IniSection* section = sections; section && ok; section = section->next) {
        size_t length = 0;
        Append(line, length, "[", 1);
        Append(line, length, section->name, sizeof section->name);
        Append(line, length, "]\n", 2);
        writeLine(length);
        for (const IniKey* entry = section->keys; entry && ok; entry = entry->next) {
            length = 0;
            Append(line, length, entry->name, sizeof entry->name);
            Append(line, length, "=", 1);
            Append(line, length, entry->value, sizeof entry->value);
            Append(line, length, "\n", 1);
            writeLine(length);
        }
        line[0] = '\n';
        writeLine(1);
    }
    if (!ok) return false;  // the writer abandons the temporary file
    return writer.Commit();
}

// Leaves cursor on the section found, even when the key is missing from it, and null when no
// section matches. The first match wins: keys under a second section of the same name are not
// searched.
IniKey* IniFile::FindKey(const char* section, const char* keyName)
{
    if (!section || !keyName) return nullptr;
    for (cursor = sections; cursor; cursor = cursor->next)
        if (SameName(cursor->name, section)) break;
    if (!cursor) return nullptr;
    for (IniKey* entry = cursor->keys; entry; entry = entry->next)
        if (SameName(entry->name, keyName)) return entry;
    return nullptr;
}

// The pointer leads into the key's own storage: SetString changes the text behind it, and Clear or
// Load ends its life.
const char* IniFile::GetValue(const char* section, const char* keyName)
{
    IniKey* entry = FindKey(section, keyName);
    return entry ? entry->value : nullptr;
}

// The default goes to out but is not stored in the key, unlike in the number getters. With a null
// out the call just tells whether the key exists.
bool IniFile::GetString(const char* section, const char* keyName, char* out, int outSize, const char* defaultText)
{
    const char* value = GetValue(section, keyName);
    if (out && outSize > 0) CopyField(out, static_cast<size_t>(outSize), value ? value : defaultText);
    return value != nullptr;
}

bool IniFile::GetInt8(const char* section, const char* keyName, int8_t& out, int8_t defaultValue)
{
    // The cast wraps instead of clamping: a parsed 300 becomes 44.
    if (ReadNumber(*this, section, keyName, out, [](const char* t) { return static_cast<int8_t>(ParseIniInteger(t)); }))
        return true;
    // Replaces an unreadable value with the default, so a later Save writes it. A missing key
    // stays missing, because SetString adds none.
    SetInt8(section, keyName, defaultValue);
    out = defaultValue;
    return false;
}

bool IniFile::GetUInt8(const char* section, const char* keyName, uint8_t& out, uint8_t defaultValue)
{
    if (ReadNumber(*this, section, keyName, out, [](const char* t) { return static_cast<uint8_t>(ParseIniInteger(t)); }))
        return true;
    SetUInt8(section, keyName, defaultValue);
    out = defaultValue;
    return false;
}

bool IniFile::GetInt16(const char* section, const char* keyName, int16_t& out, int16_t defaultValue)
{
    if (ReadNumber(*this, section, keyName, out, [](const char* t) { return static_cast<int16_t>(ParseIniInteger(t)); }))
        return true;
    SetInt16(section, keyName, defaultValue);
    out = defaultValue;
    return false;
}

bool IniFile::GetInt32(const char* section, const char* keyName, int32_t& out, int32_t defaultValue)
{
    if (ReadNumber(*this, section, keyName, out, [](const char* t) { return ParseIniInteger(t); })) return true;
    SetInt32(section, keyName, defaultValue);
    out = defaultValue;
    return false;
}

bool IniFile::GetFloat(const char* section, const char* keyName, float& out, float defaultValue)
{
    if (ReadNumber(*this, section, keyName, out, [](const char* t) { return ParseIniFloat(t); })) return true;
    SetFloat(section, keyName, defaultValue);
    out = defaultValue;
    return false;
}

bool IniFile::SetString(const char* section, const char* keyName, const char* text)
{
    // Fails when the section or the key does not exist; text too long for the field is cut and
    // still counts as success.
    IniKey* entry = FindKey(section, keyName);
    if (!entry) return false;
    // A value holds one line: a line end in the text would become a key or a
    // section of its own when the file is saved and read again.
    if (!text) text = "";
    CopyField(entry->value, sizeof entry->value, text, strcspn(text, "\r\n"));
    return true;
}

// The narrow setters widen to int32_t without loss, so a single function does the formatting.
bool IniFile::SetInt8(const char* section, const char* keyName, int8_t value) { return SetInt32(section, keyName, value); }

bool IniFile::SetUInt8(const char* section, const char* keyName, uint8_t value) { return SetInt32(section, keyName, value); }

bool IniFile::SetInt16(const char* section, const char* keyName, int16_t value) { return SetInt32(section, keyName, value); }

bool IniFile::SetInt32(const char* section, const char* keyName, int32_t value)
{
    // The longest int32_t, -2147483648, takes 11 characters and a terminator.
    char text[16];
    FormatIniInteger(value, text, sizeof text);
    return SetString(section, keyName, text);
}

bool IniFile::SetFloat(const char* section, const char* keyName, float value)
{
    char text[kIniValueSize];
    FormatIniFloat(value, text, sizeof text);
    return SetString(section, keyName, text);
}

// Values already present win, even empty ones; just the absent sections and keys are copied. The
// result tells the caller whether anything was added.
bool IniFile::FillMissing(const IniFile& defaults)
{
    bool added = false;
    for (const IniSection* from = defaults.sections; from; from = from->next) {
        IniSection* to = sections;
        while (to && !SameName(to->name, from->name)) to = to->next;
        if (!to) {
            to = AddSection(from->name);
            // AddSection does not count the section it links, so the count is raised here.
            ++sectionCount;
            added = true;
        }
        // link stays at the tail between additions, so the walk to the end resumes there instead
        // of starting over for the next key.
        IniKey** link = &to->keys;
        for (const IniKey* entry = from->keys; entry; entry = entry->next) {
            bool present = false;
            // Keys added in this pass are seen too, so a name listed twice in one section of the
            // defaults is added once, with its first value.
            for (const IniKey* mine = to->keys; mine && !present; mine = mine->next) present = SameName(mine->name, entry->name);
            if (present) continue;
            while (*link) link = &(*link)->next;
            *link = NewKey(entry->name, strnlen(entry->name, kIniKeyNameSize), entry->value,
                           strnlen(entry->value, kIniValueSize));
            added = true;
        }
    }
    // Clears whatever section an earlier look-up or Load had left selected.
    cursor = nullptr;
    return added;
}

IniSection* IniFile::AddSection(const char* name)
{
    if (!name) return nullptr;
    IniSection* section = NewSection(name, strnlen(name, kIniSectionNameSize));
    // link addresses the pointer to be filled, so an empty list needs no case of its own. A name
    // already in use is accepted, but FindKey then stops at the earlier section.
    IniSection** link = &sections;
    while (*link) link = &(*link)->next;
    *link = section;
    return section;
}

IniKey* IniFile::AddKey(const char* name, const char* value)
{
    if (!name || !sections) return nullptr;
    // The key goes to the last section, so a file is built in order: AddSection, then its keys,
    // then the next section. Without a section there is nothing to attach to and the result is
    // null.
    IniSection* section = sections;
    while (section->next) section = section->next;
    if (!value) value = "";
    IniKey* added = NewKey(name, strnlen(name, kIniKeyNameSize), value, strnlen(value, kIniValueSize));
    IniKey** link = &section->keys;
    while (*link) link = &(*link)->next;
    *link = added;
    return added;
}
