#include "Fakes.h"

#include <algorithm>

std::optional<PowerAssertions::Id> RecordingAssertions::create(Kind kind, const QString& name) {
    if (refuse)
        return std::nullopt;
    const Id id = m_next++;
    calls.push_back({Call::What::Create, kind, id});
    names << name;
    m_held.emplace_back(id, kind);
    return id;
}

void RecordingAssertions::release(Id id) {
    const auto found = std::find_if(m_held.begin(), m_held.end(), [id](const auto& entry) { return entry.first == id; });
    const Kind kind = found != m_held.end() ? found->second : Kind::Display;
    calls.push_back({Call::What::Release, kind, id});
    if (found != m_held.end())
        m_held.erase(found);
}

bool RecordingAssertions::held(Kind kind) const {
    return std::any_of(m_held.begin(), m_held.end(), [kind](const auto& entry) { return entry.second == kind; });
}
