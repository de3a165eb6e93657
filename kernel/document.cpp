/*
 * Keeps a drawing's entities with their selection flags and hands them out as opaque pointers. A
 * caller goes from the one static command manager to its entity manager, and from there to a new
 * entity that merges the selection. Stored entities belong to the manager, the merged one to the
 * caller.
 */
#include "kernel/document.h"

#include "host/t3_entity.h"

std::size_t EntityManager::Add(T3Entity* entity) {
    if (!entity) return m_items.size();
    // The unique_ptr owns the entity before the vector grows, so a failed allocation still frees
    // it.
    m_items.push_back({std::unique_ptr<T3Entity>(entity), false});
    return m_items.size() - 1;
}

std::size_t EntityManager::Add(std::vector<T3Curve> curves) {
    return Add(new T3Entity(std::move(curves)));
}

void EntityManager::Remove(std::size_t i) {
    // A bad index throws std::out_of_range here; erase alone would have undefined behaviour.
    m_items.at(i);  // range check
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(i));
}

void EntityManager::Clear() {
    m_items.clear();
}

void EntityManager::SetSelected(std::size_t i, bool selected) {
    m_items.at(i).selected = selected;
}

void EntityManager::SelectAll() {
    for (Item& item : m_items) item.selected = true;
}

void EntityManager::ClearSelection() {
    for (Item& item : m_items) item.selected = false;
}

std::size_t EntityManager::SelectedCount() const {
    std::size_t n = 0;
    for (const Item& item : m_items) n += item.selected ? 1 : 0;
    return n;
}

T3Entity* EntityManager::CombineSelected() const {
    // A combination without points has no extent to place in a cell.
    bool any = false;
    for (const Item& item : m_items) any = any || (item.selected && item.entity->HasPoints());
    if (!any) return nullptr;
    auto* combined = new T3Entity;
    for (const Item& item : m_items)
        if (item.selected) combined->Append(*item.entity);
    combined->UpdateBox();
    return combined;
}

CommandManager& CurrentCommandManager() {
    // Built on the first call and kept until static destruction, so pointers to it stay valid
    // between calls.
    static CommandManager current;
    return current;
}

void* T3_GetCmdMgr() {
    return &CurrentCommandManager();
}

void* T3_GetEntMgrFromCmdMgr(void* cmdMgr) {
    return cmdMgr ? &static_cast<CommandManager*>(cmdMgr)->EntMgr() : nullptr;
}

void* T3_GetAllPickEntCombine(void* entMgr) {
    if (!entMgr) return nullptr;
    return static_cast<EntityManager*>(entMgr)->CombineSelected();
}
