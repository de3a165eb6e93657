#pragma once
// The host's current drawing: its entities and which of them are selected.
// The host application fills it from its imports and the user's picks; tests
// fill it directly. The plug-in reaches it only through host/t3_entity.h.
#include <cstddef>
#include <memory>
#include <vector>

#include "kernel/entity.h"

class EntityManager {
  public:
    EntityManager() = default;
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    // Takes ownership of an entity made with new and returns its index; null
    // is ignored (the result is then Count()). New entities are not selected.
    std::size_t Add(T3Entity* entity);
    std::size_t Add(std::vector<T3Curve> curves);  // builds the entity itself

    std::size_t Count() const { return m_items.size(); }
    const T3Entity& At(std::size_t i) const { return *m_items.at(i).entity; }

    // Frees the entity at i; later indices move down by one.
    void Remove(std::size_t i);
    void Clear();

    void SetSelected(std::size_t i, bool selected);
    bool IsSelected(std::size_t i) const { return m_items.at(i).selected; }
    void SelectAll();
    void ClearSelection();
    std::size_t SelectedCount() const;

    // A new entity (owned by the caller) holding copies of the curves of all
    // selected entities, in drawing order; null when nothing selected holds a
    // point. The drawing itself is left as it is.
    T3Entity* CombineSelected() const;

  private:
    struct Item {
        std::unique_ptr<T3Entity> entity;
        bool selected = false;
    };
    std::vector<Item> m_items;
};

class CommandManager {
  public:
    EntityManager& EntMgr() { return m_entities; }

  private:
    EntityManager m_entities;
};

// The command manager of the host's current drawing, the one T3_GetCmdMgr
// hands out.
CommandManager& CurrentCommandManager();
