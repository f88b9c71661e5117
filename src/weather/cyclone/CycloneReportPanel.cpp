/*
 * Keeps the storm history and decides when the report page is shown, redrawn or hidden. Publish
 * adds a report, selects it and opens the page; from then on LateUpdate redraws it at intervals
 * and gives way once a sibling page becomes active. The index selected is shared by Publish,
 * Select, Clear and Refresh, and has to stay within history while that is not empty. Setting
 * nextRefresh to 0 is how the other methods ask LateUpdate for an early redraw.
 */
#include "weather/cyclone/CycloneReportPanel.h"

#include "engine/scene/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "shell/menu/ReportWindow.h"
#include "shell/menu/ScrollRectActiveContentWatcher.h"

namespace pelmora {

// The canvas is stored first, since TryInitialize may search it. A failure here is not final:
// Publish tries again.
void CycloneReportPanel::Initialize(Node& canvas) {
    canvasRoot = canvas;
    TryInitialize();
    Localization::OnLocaleChanged.Add(this, &CycloneReportPanel::LocaleChanged);
    LocaleChanged();
}

void CycloneReportPanel::OnDestroy() {
    pelmora::Destroy(content);
}

void CycloneReportPanel::OnEnable() {
    if (localeRefreshPending && canvasRoot) LocaleChanged();
}

void CycloneReportPanel::OnDisable() {
    localeRefreshPending = true;
}

std::string CycloneReportPanel::L(const CycloneReportText& words) const {
    if (const auto found = translations.find(words.english); found != translations.end()) return found->second;
    return std::string(Localization::IsKorean() ? words.korean : words.english);
}

// For instance "<color=#FFFFFF>1,234</color>" for 1234.
std::string CycloneReportPanel::ColoredNumber(std::int64_t value) const {
    return "<color=#" + valueColor + ">" + GroupedNumber(value) + "</color>";
}

// The string table is at hand at once, so the translations are taken here rather than in a later frame.
void CycloneReportPanel::LocaleChanged() {
    translations.clear();
    nextRefresh = 0;
    // While disabled only the need is noted; OnEnable then comes back here.
    if (!IsActiveAndEnabled()) {
        localeRefreshPending = true;
        return;
    }
    localeRefreshPending = false;
    for (const CycloneReportText& words : cyclone_texts::all) {
        const auto entry = Localization::Find(std::string(cyclone_texts::tablePrefix) + std::string(words.key));
        // An empty entry is left out, so that L falls back to the built-in text.
        if (entry && !entry->empty()) translations[words.english] = *entry;
    }
}

void CycloneReportPanel::Publish(const CycloneDamageModel::ReportPtr& report) {
    if (!report) return;
    // Stored before the layout is tried, so a report is kept even when the page cannot be built
    // yet.
    history.push_back(report);
    // A 13th storm pushes out the oldest, and selected becomes 11.
    if (history.size() > HistoryLimit) history.erase(history.begin());
    selected = static_cast<int>(history.size()) - 1;
    if (ReportWindow::Instance) ReportWindow::Instance->RaiseBadge();
    if (!TryInitialize()) return;
    Refresh();
    if (ReportWindow::Instance)
        ReportWindow::Instance->ShowOnly(*content);
    else {
        for (Node* other : viewport->Children())
            if (other != content.Get()) other->SetActive(false);
        content->SetActive(true);
    }
    ScrollToTop();
}

void CycloneReportPanel::Complete(const CycloneDamageModel::ReportPtr& report) {
    const bool inView = content && content->IsActiveInHierarchy() && !history.empty() &&
                        history.at(static_cast<std::size_t>(selected)) == report;
    if (!inView && ReportWindow::Instance) ReportWindow::Instance->RaiseBadge();
    nextRefresh = 0;
}

void CycloneReportPanel::Clear() {
    history.clear();
    selected = 0;
    if (!content) return;
    const bool wasActive = content->IsActive();
    content->SetActive(false);
    // If another page was showing, it is left alone, and so are the badge and the "NoReport" node.
    if (!wasActive) return;
    if (Node* none = viewport->Find("NoReport")) none->SetActive(true);
    if (ReportWindow::Instance) ReportWindow::Instance->HideBadge();
    ForceWatcher();
}

void CycloneReportPanel::Select(int direction) {
    if (history.empty()) return;
    // Stops at either end rather than wrapping round.
    selected = std::clamp(selected + direction, 0, static_cast<int>(history.size()) - 1);
    Refresh();
    ScrollToTop();
}

void CycloneReportPanel::ForceWatcher() const {
    if (watcher) watcher->ForceRefresh();
}

void CycloneReportPanel::ScrollToTop() {
    // The flag stays set if the page is out of view, and LateUpdate tries again once it is
    // visible.
    scrollToTopOnShow = true;
    if (!content || !content->IsActiveInHierarchy()) return;
    // The layout has to be current before the position is set, as the page's height may just have
    // changed.
    Canvas::UpdateLayout();
    ForceWatcher();
    if (!scroll) return;
    scroll->content = RectOf(*content);
    scroll->StopMovement();
    scroll->SetVerticalPosition(1);
    scrollToTopOnShow = false;
}

void CycloneReportPanel::LateUpdate() {
    if (!content || !content->IsActive()) return;
    for (const Node* other : viewport->Children()) {
        if (other == content.Get() || !other->IsActive()) continue;
        content->SetActive(false); // Another report has been opened.
        ForceWatcher();
        return;
    }
    if (!content->IsActiveInHierarchy()) return;
    if (Time::realNow >= nextRefresh) {
        nextRefresh = static_cast<float>(Time::realNow) + RefreshSeconds;
        Refresh();
    }
    if (scrollToTopOnShow) ScrollToTop();
}

} // namespace pelmora
