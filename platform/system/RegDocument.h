#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// The registry stand-in's content and its text form. The file is a REGEDIT4 export in code page
// 1252 with CR LF line ends:
//
//   REGEDIT4
//
//   [HKEY_LOCAL_MACHINE\SOFTWARE\LonWorks\LCA\Plug-Ins\P]
//   @="P.Application"
//   "Name"="Light \"A\" \\ B"
//
// Key and value names compare without regard to case and keep the case they were written with.
// String data escapes "\\", "\"" and the control characters line feed "\n", carriage return "\r"
// and NUL "\0". Values of other types (dword:, hex:, hex(n):, continued over several lines with a
// trailing "\") are kept exactly as they stand, so that a rewrite never loses them. Lines that
// begin with ";" are comments (a rewrite drops them). The text form names only one root,
// HKEY_LOCAL_MACHINE: the store is the machine-wide one.
//
// A file is a trust boundary: a key deeper than kMaxKeyDepth levels or a line longer than
// kMaxLineLength characters is refused (error 75 naming the line), and the same limits refuse a
// change (error 5) that would write a file no reader could read back.
namespace qor::sys {

inline constexpr const char *kRegistryRoot = "HKEY_LOCAL_MACHINE";
inline constexpr int kMaxKeyDepth = 512;
inline constexpr qsizetype kMaxLineLength = 65536;

// A name that equals another without regard to case. Hashed and compared letter by letter, as
// case-folded text would be, without making a folded copy for every lookup.
struct CaselessName {
    QString name;
    bool operator==(const CaselessName &other) const { return name.compare(other.name, Qt::CaseInsensitive) == 0; }
};

inline size_t qHash(const CaselessName &key, size_t seed = 0)
{
    size_t h = seed;
    const QString &s = key.name;
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(s[i], s[i + 1]), ++i;
        h = h * 31 + QChar::toCaseFolded(c);
    }
    return h;
}

// Items kept in the order they were added and found by name without regard to case in constant
// time, so that a key with many values or sub-keys is read and changed in linear time.
template <class T>
class NamedList {
public:
    using const_iterator = typename std::vector<T>::const_iterator;
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const T &at(size_t i) const { return m_items.at(i); }
    T &at(size_t i) { return m_items.at(i); }

    T *find(const QString &name)
    {
        const auto it = m_index.constFind(CaselessName{name});
        return it == m_index.cend() ? nullptr : &m_items[size_t(*it)];
    }
    const T *find(const QString &name) const { return const_cast<NamedList *>(this)->find(name); }
    // Adds an item whose name is not in the list yet.
    T &add(T item)
    {
        m_index.insert(CaselessName{item.name}, qsizetype(m_items.size()));
        m_items.push_back(std::move(item));
        return m_items.back();
    }
    bool remove(const QString &name)
    {
        const auto it = m_index.find(CaselessName{name});
        if (it == m_index.end())
            return false;
        const qsizetype at = *it;
        m_index.erase(it);
        m_items.erase(m_items.begin() + at);
        for (auto &pos : m_index)
            if (pos > at)
                --pos;
        return true;
    }
    // Hands the items over, leaving the list empty.
    std::vector<T> takeAll()
    {
        m_index.clear();
        return std::exchange(m_items, {});
    }

private:
    std::vector<T> m_items;
    QHash<CaselessName, qsizetype> m_index; // name -> position
};

struct RegValue {
    QString name;          // "" is the key's default value ("@")
    bool isString = true;  // REG_SZ; otherwise `data` holds the typed text after "=" exactly
    QString data;
};

struct RegKey {
    QString name;
    NamedList<RegValue> values; // in the order they were written
    NamedList<RegKey> children; // in the order they were created

    RegKey() = default;
    explicit RegKey(QString keyName) : name(std::move(keyName)) {}
    RegKey(const RegKey &) = default;
    RegKey(RegKey &&) noexcept = default;
    RegKey &operator=(const RegKey &) = default;
    RegKey &operator=(RegKey &&) noexcept = default;
    // Destroys the keys below without recursion, however deep the tree is.
    ~RegKey();

    RegKey *child(const QString &childName);
    const RegKey *child(const QString &childName) const;
    RegKey &childOrNew(const QString &childName);
    RegValue *value(const QString &valueName);
    const RegValue *value(const QString &valueName) const;
    // Sets a string value: an existing value of that name is replaced where it stands, a new one
    // is added at the end.
    void setString(const QString &valueName, const QString &data);
    bool removeValue(const QString &valueName);
    bool removeChild(const QString &childName);
};

// Splits "SOFTWARE\LonWorks\..." (an optional leading "HKEY_LOCAL_MACHINE\" is dropped) into its
// parts; "" is the root. Raises error 5 for an empty part (a leading, doubled or trailing "\"), a
// line break, a character that code page 1252 cannot hold, more than kMaxKeyDepth parts, or a
// path whose key line would be longer than kMaxLineLength.
QStringList splitKeyPath(const QString &keyPath);

// The length of the lines that name a key ("[HKEY_LOCAL_MACHINE\...]") and hold a string value
// ("name"="data", with escapes), as the text form writes them.
qsizetype keyLineLength(const QStringList &parts);
qsizetype valueLineLength(const QString &name, const QString &data);

class RegDocument {
public:
    RegKey &root() { return m_root; }
    const RegKey &root() const { return m_root; }

    RegKey *find(const QStringList &parts);
    const RegKey *find(const QStringList &parts) const;
    RegKey &findOrCreate(const QStringList &parts);
    bool remove(const QStringList &parts); // a key with everything below it; never the root

    // Reads the text form. `origin` names the file in error messages. A malformed text raises
    // run-time error 75 whose description names the file, the line number and the fault.
    static RegDocument parse(const QByteArray &bytes, const QString &origin);
    QByteArray serialize() const;

private:
    RegKey m_root{QString::fromLatin1(kRegistryRoot)};
};

} // namespace qor::sys
