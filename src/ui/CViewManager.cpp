/*
 * Keeps a scene's views by id and runs their show and hide transitions. Components register
 * through AddView while they are set up, and StartView then gives every registered view its first
 * state. Later requests pass from SwitchView through TryShow, which decides whether they are
 * allowed, to ShowView, which plays the tweens, informs the listeners and updates the stack of
 * shown views.
 */
#include "ui/CViewManager.h"

#include "generic/StringExt.h"
#include "platform/Log.h"
#include "ui/ViewComponent.h"

namespace Brisolen::UI {

CViewManager::CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                           std::string hideTweenId)
    : m_tweener(transitionType),
      m_isStackable(isStackable),
      m_showTweenId(std::move(showTweenId)),
      m_hideTweenId(std::move(hideTweenId)) {}

void CViewManager::SetupViewComponents(Core::ISceneStarter* sceneStarter, const std::vector<ViewComponent*>& vcs) {
    for (std::size_t i = 0; i < vcs.size(); ++i) {
        if (!vcs[i]) {
            Platform::Log::Error("CScreenManager.m_viewComponents[" + std::to_string(i) +
                                 "]: names no screen or navigator; skipped");
            continue;
        }
        vcs[i]->Setup(sceneStarter, this);
    }
    StartView();
}

void CViewManager::AddView(IView* view, bool) {
    const std::string& id = view->GetViewData().m_viewId;
    // emplace leaves the first view in place when the id is taken; the second gets no entry in
    // m_order either, so StartView does not touch it.
    if (!m_views.emplace(id, view).second) {
        Platform::Log::Error("CViewManager: a second screen with the id \"" + id + "\" is left out");
        return;
    }
    m_order.push_back(view);
    for (Tween::ITween* t : view->Tweens()) t->Setup();
}

IView* CViewManager::GetView(const std::string& viewId) const {
    auto it = m_views.find(viewId);
    return it == m_views.end() ? nullptr : it->second;
}

void CViewManager::StartView() {
    for (IView* view : m_order) {
        // Calls ShowView directly, since TryShow would refuse a default view whose object is
        // already active and it would never enter m_showings.
        if (view->GetViewData().m_isDefault) ShowView(view, true);
        else view->SetVisible(false);
    }
}

bool CViewManager::SwitchView(const std::string& viewId, bool flag) {
    IView* view = GetView(viewId);
    return view && TryShow(view, flag);
}

bool CViewManager::TryShow(IView* view, bool flag) {
    // A view with hide tweens counts as visible until they end, so a request to show it again
    // before then returns false.
    if (view->Visible() == flag) return false;
    if (!m_isStackable) {
        if (IsTransitioning()) return false;
        // With nothing shown, a show just shows and a hide has nothing to take down.
        if (!flag && m_showings.empty()) return false;
        // The hide has to come first because ShowView pops the top entry: from [A], showing B
        // gives [] and then [B]. In the reverse order the pop would remove B.
        if (flag && !m_showings.empty()) ShowView(m_showings.back(), false);
    }
    ShowView(view, flag);
    return true;
}

void CViewManager::ShowView(IView* view, bool flag) {
    const std::string& tweenId = flag ? m_showTweenId : m_hideTweenId;
    std::vector<Tween::ITween*> tweens;
    for (Tween::ITween* t : view->Tweens())
        if (StringExt::IsEqual(t->TweenId(), tweenId)) tweens.push_back(t);

    if (tweens.empty()) {
        view->SetVisible(flag);
    } else {
        const std::string viewId = view->GetViewData().m_viewId;
        // The view is switched on before its show tweens play, but switched off only in the end
        // callback, so that a hide stays visible while it runs.
        if (flag) view->SetVisible(true);
        OnSwitchedView(viewId, flag ? ViewState::WillAppear : ViewState::WillDisappear);
        m_tweener.PlayOnly(tweens, [this, view, viewId, flag] {
            OnSwitchedView(viewId, flag ? ViewState::DidAppear : ViewState::DidDisappear);
            if (!flag) view->SetVisible(false);
        });
    }
    // The stack changes as soon as the transition starts, without waiting for the tweens to end.
    if (flag) m_showings.push_back(view);
    else if (!m_showings.empty()) m_showings.pop_back();
}

void CViewManager::OnSwitchedView(const std::string& viewId, ViewState state) {
    const std::vector<IViewListener*> listeners = m_viewListeners.Items();  // a listener may add another
    for (IViewListener* l : listeners) l->OnChangeVisibility(viewId, state);
}

}  // namespace Brisolen::UI
