/*
 * Turns a URL into one command and runs it on the controller and the windows. The text is first
 * checked and split as a URI; then the host selects the command and the query supplies its values.
 * Text that is malformed or names no known command becomes a Tick, so parsing has no error result
 * and execution has a command to run in every case. Values are decoded only after the query has
 * been split, which keeps escaped separators inside them.
 */
#include "URLCommand.h"

#include "AwakeController.h"
#include "HotKeyCenter.h"
#include "StopReason.h"
#include "WindowCommands.h"

#include <QByteArray>

#include <algorithm>
#include <clocale>
#include <cstdlib>

namespace {

// Character classes of RFC 3986, on UTF-16 units (anything outside ASCII is in none of them).
bool isAlpha(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool isHexDigit(char16_t c) {
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}
bool isUnreserved(char16_t c) {
    return isAlpha(c) || isDigit(c) || c == u'-' || c == u'.' || c == u'_' || c == u'~';
}
bool isSubDelim(char16_t c) {
    return QStringView(u"!$&'()*+,;=").contains(QChar(c));
}
// This set and the three after it nest, each adding characters to the one before. '%' is in none
// of them, so an escape passes only through isEncoded.
bool isRegNameChar(char16_t c) {
    return isUnreserved(c) || isSubDelim(c);
}
bool isUserInfoChar(char16_t c) {
    return isRegNameChar(c) || c == u':';
}
bool isPathChar(char16_t c) {
    return isUserInfoChar(c) || c == u'@' || c == u'/';
}
bool isQueryChar(char16_t c) {
    return isPathChar(c) || c == u'?';
}

// Whether `text` consists of characters `allowed` accepts and %HH escapes.
bool isEncoded(QStringView text, bool (*allowed)(char16_t)) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'%') {
            // Both digits must lie inside the text: "%4" is refused, while "%41" has its last
            // digit at index 2 of 3 and passes.
            if (i + 2 >= text.size() || !isHexDigit(text[i + 1].unicode()) ||
                !isHexDigit(text[i + 2].unicode()))
                return false;
            // Skips the two digits; the '%' itself is passed by the loop's own increment.
            i += 2;
        } else if (!allowed(c)) {
            return false;
        }
    }
    return true;
}

// Accepts no escapes, unlike isEncoded. Empty text passes, so callers that need at least one
// character test for that themselves.
bool consistsOf(QStringView text, bool (*allowed)(char16_t)) {
    return std::all_of(text.begin(), text.end(), [allowed](QChar c) { return allowed(c.unicode()); });
}

bool isScheme(QStringView text) {
    return !text.isEmpty() && isAlpha(text.front().unicode()) && consistsOf(text, [](char16_t c) {
        return isAlpha(c) || isDigit(c) || c == u'+' || c == u'-' || c == u'.';
    });
}

// The host of an authority ([userinfo "@"] host [":" port]) as written, or nothing when the
// authority is malformed.
std::optional<QStringView> hostOf(QStringView authority) {
    // The first "@" ends the user info. A second one stays in the host and is refused there, as in
    // "a@b@c".
    if (const qsizetype at = authority.indexOf(u'@'); at >= 0) {
        if (!isEncoded(authority.first(at), isUserInfoChar))
            return std::nullopt;
        authority = authority.sliced(at + 1);
    }
    QStringView host;
    QStringView port;
    // Colons inside brackets belong to the host, so the port is looked for after the "]":
    // "[::1]:80" splits into "[::1]" and ":80".
    if (authority.startsWith(u'[')) {
        const qsizetype close = authority.indexOf(u']');
        if (close < 0 || !consistsOf(authority.sliced(1, close - 1), isUserInfoChar))
            return std::nullopt;
        host = authority.first(close + 1);
        port = authority.sliced(close + 1);
    } else {
        const qsizetype colon = authority.indexOf(u':');
        host = colon < 0 ? authority : authority.first(colon);
        // The port keeps its colon so that both branches share the check below. A bare ":" passes,
        // since the port may have no digits.
        port = colon < 0 ? QStringView() : authority.sliced(colon);
        if (!isEncoded(host, isRegNameChar))
            return std::nullopt;
    }
    if (!port.isEmpty() && (port.front() != u':' || !consistsOf(port.sliced(1), isDigit)))
        return std::nullopt;
    return host;
}

struct UrlParts {
    std::optional<QStringView> host;
    QStringView query;
};

// Splits a URI reference as RFC 3986 writes it:
// [scheme ":"] ["//" authority] path ["?" query] ["#" fragment].
// Nothing when the text is not one (a stray character, a bad escape, a malformed authority).
std::optional<UrlParts> split(QStringView url) {
    QStringView rest = url;
    const qsizetype colon = rest.indexOf(u':');
    if (colon >= 0) {
        const QStringView beforeColon = rest.first(colon);
        // A colon after "/", "?" or "#" is not the end of a scheme: in "//open?pane=a:b" it
        // belongs to the query, and the text is left whole.
        const bool colonInFirstSegment =
            !beforeColon.contains(u'/') && !beforeColon.contains(u'?') && !beforeColon.contains(u'#');
        if (colonInFirstSegment) {
            if (!isScheme(beforeColon))
                return std::nullopt;
            rest = rest.sliced(colon + 1);
        }
    }
    // The fragment is cut off first because it may contain "?", then the query because it may
    // contain "/". In another order those characters would be taken for separators.
    if (const qsizetype hash = rest.indexOf(u'#'); hash >= 0) {
        if (!isEncoded(rest.sliced(hash + 1), isQueryChar))
            return std::nullopt;
        rest = rest.first(hash);
    }
    UrlParts parts;
    if (const qsizetype question = rest.indexOf(u'?'); question >= 0) {
        parts.query = rest.sliced(question + 1);
        if (!isEncoded(parts.query, isQueryChar))
            return std::nullopt;
        rest = rest.first(question);
    }
    if (rest.startsWith(u"//")) {
        rest = rest.sliced(2);
        const qsizetype slash = rest.indexOf(u'/');
        parts.host = hostOf(slash < 0 ? rest : rest.first(slash));
        if (!parts.host)
            return std::nullopt;
        rest = slash < 0 ? QStringView() : rest.sliced(slash);
    }
    // The path must be well formed too, although it is not part of the result.
    if (!isEncoded(rest, isPathChar))
        return std::nullopt;
    return parts;
}

// `encoded` has passed isEncoded, so it is ASCII.
QString percentDecoded(QStringView encoded) {
    // A "+" stays a plus and does not become a space, so "hours=+8" keeps its sign.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded.toLatin1()));
}

// The first query item named `name`, as written; later items of the same name are never consulted.
std::optional<QStringView> firstItem(QStringView query, QStringView name) {
    // Names are compared decoded, so "%70id=5" counts as "pid". The item is returned undecoded so
    // that an escaped "=" is not mistaken for the separator.
    for (const QStringView item : query.tokenize(u'&')) {
        const qsizetype equals = item.indexOf(u'=');
        if (percentDecoded(equals < 0 ? item : item.first(equals)) == name)
            return item;
    }
    return std::nullopt;
}

// The value of the first query item named `name`: nothing when that item has no "=", or when
// no item has the name.
std::optional<QString> queryValue(QStringView query, QStringView name) {
    const std::optional<QStringView> item = firstItem(query, name);
    if (!item)
        return std::nullopt;
    // Splitting at the first "=" leaves later ones in the value: "pane=a=b" gives "a=b". "pane="
    // gives an empty text, "pane" gives nothing.
    const qsizetype equals = item->indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return percentDecoded(item->sliced(equals + 1));
}

// [sign] digits [. digits] [(e|E) [sign] digits], with at least one mantissa digit; nothing else,
// not even white space.
bool isDecimalNumber(QStringView text) {
    // The index moves through the text once and must end at its size. "-1.5e3" has two mantissa
    // digits and ends at 6 of 6; "1." and ".5" pass, "." and "1e" do not. "inf", "nan" and "0x10",
    // which strtod would accept, are refused.
    qsizetype i = 0;
    const auto skipDigits = [&] {
        const qsizetype from = i;
        while (i < text.size() && isDigit(text[i].unicode()))
            ++i;
        return i - from;
    };
    const auto skipOneOf = [&](QStringView characters) {
        const bool found = i < text.size() && characters.contains(text[i]);
        if (found)
            ++i;
        return found;
    };
    skipOneOf(u"+-");
    qsizetype mantissaDigits = skipDigits();
    if (skipOneOf(u"."))
        mantissaDigits += skipDigits();
    if (mantissaDigits == 0)
        return false;
    if (skipOneOf(u"eE")) {
        skipOneOf(u"+-");
        if (skipDigits() == 0)
            return false;
    }
    return i == text.size();
}

// Parsed in the C locale whatever the user's locale is; overflow gives ±infinity.
double hoursFrom(const std::optional<QString>& text) {
    // A missing value and a malformed one are treated alike.
    if (!text || !isDecimalNumber(*text))
        return URLCommand::fallbackHours;
    // Made once and kept for later calls. In a locale with a decimal comma, plain strtod would
    // read "1.5" as 1. The check above leaves only ASCII, so the Latin-1 conversion loses nothing.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return strtod_l(text->toLatin1().constData(), nullptr, cLocale);
}

// Three outcomes: nothing when the item is absent, true for the three exact spellings, and false
// for other text, including "TRUE" and an empty value.
std::optional<bool> truthOf(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    return *text == u"on" || *text == u"1" || *text == u"true";
}

// Merges several lambdas into one callable, so std::visit picks the handler by the command's type.
// A command type that no handler accepts fails to compile.
template <typename... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

} // namespace

URLCommand::Command URLCommand::parse(QStringView url) {
    const std::optional<UrlParts> parts = split(url);
    if (!parts || !parts->host)
        return Tick{};
    // Compared as written, with case and escapes untouched: "START" and "st%61rt" match no command
    // and end as a Tick.
    const QStringView host = *parts->host;
    const auto value = [&](QStringView name) { return queryValue(parts->query, name); };

    // The mere presence of "pid" decides, before "hours" is looked at. "start?pid=abc&hours=2"
    // therefore gives a Tick and does not start a timed session.
    if (host == u"start" && firstItem(parts->query, u"pid")) {
        if (const std::optional<qint64> pid = processIdFrom(value(u"pid").value_or(QString())))
            return StartWhile{*pid};
        return Tick{};
    }
    if (host == u"start")
        return Start{hoursFrom(value(u"hours"))};
    if (host == u"stop")
        return Stop{};
    if (host == u"toggle")
        return Toggle{};
    if (host == u"welcome")
        return Welcome{};
    if (host == u"preferences")
        return Preferences{};
    if (host == u"open")
        return Open{value(u"pane")};
    // "settings?screen=on" yields true for the screen and nothing for the heat guard.
    if (host == u"settings")
        return Settings{truthOf(value(u"screen")), truthOf(value(u"heatguard"))};
    return Tick{};
}

std::optional<qint64> URLCommand::processIdFrom(QStringView text) {
    // Refuses signs and white space, which toInt would tolerate: "+5" and " 5" give nothing.
    if (text.isEmpty() || !consistsOf(text, isDigit))
        return std::nullopt;
    bool ok = false;
    // Limits the id to the range of int: "2147483648" fails the conversion, and "0" is refused by
    // the check after it.
    const int pid = text.toInt(&ok);
    if (!ok || pid <= 0)
        return std::nullopt;
    return pid;
}

void URLCommand::execute(const Command& command, AwakeController& controller, WindowCommands& windows) {
    std::visit(Overloaded{
                   [&](const Start& start) { controller.start(start.hours); },
                   // A process that cannot be followed leaves the session as it is; nobody to tell.
                   [&](const StartWhile& start) { controller.keepAwakeWhile(start.pid); },
                   [&](const Stop&) { controller.stop(userStopReason); },
                   [&](const Toggle&) { HotKeyCenter::toggle(controller, windows); },
                   [&](const Welcome&) {
                       windows.showWelcome();
                       windows.activate();
                   },
                   [&](const Preferences&) {
                       windows.activate();
                       windows.openSettings();
                   },
                   [&](const Open& open) {
                       windows.activate();
                       windows.showMainWindow(open.pane);
                   },
                   [&](const Settings& settings) {
                       // Each setting changes only when the URL named it; a URL naming neither
                       // changes nothing.
                       if (settings.keepScreenOn)
                           controller.setKeepScreenOn(*settings.keepScreenOn);
                       if (settings.heatGuard)
                           controller.setHeatGuard(*settings.heatGuard);
                   },
                   [&](const Tick&) { controller.tick(); },
               },
               command);
}

void URLCommand::handle(QStringView url, AwakeController& controller, WindowCommands& windows) {
    execute(parse(url), controller, windows);
}
