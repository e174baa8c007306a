#pragma once

#include "engine/graph/Node.h"

#include <array>
#include <map>

/// The entries of the major city's list of buildings. Each follows the player's state while that panel is visible.
namespace wuxia {

class Label;
class LineSpacingLabel;
class Sprite;
struct BuildInfo;
struct MetaInfo;

/// The building's picture, name and state; or a chain, and the level at which it opens.
class BaseCellNode : public Node {
public:
    int buildingId() const { return m_buildingId; }
    bool isOpen() const { return m_open; }

    void update(float dt) override;

protected:
    BaseCellNode(int buildingId, float pictureScale);

    void onEnter() override { update(0); }
    /// Called every frame, open or not.
    virtual void updateFigures() = 0;
    Label* addFigure(Point at, Point anchor = kCenter);

private:
    void baseDrawBuild();
    void drawLock();
    void showState(const BuildInfo& record);

    int m_buildingId;
    bool m_open;
    Sprite* m_picture = nullptr;
    Node* m_lock = nullptr;
    Label* m_title = nullptr;
    LineSpacingLabel* m_state = nullptr;
};

/// The forge: whether any equipment can be strengthened or combined.
class PoolCellNode : public BaseCellNode {
public:
    PoolCellNode(int buildingId, float pictureScale);

private:
    void updateFigures() override;

    Label* m_strengthen;
    Label* m_combine;
};

/// The method hall: whether any formation method can be raised.
class PlatformCellNode : public BaseCellNode {
public:
    PlatformCellNode(int buildingId, float pictureScale);

private:
    void updateFigures() override;

    Label* m_prompt;
};

/// A building that keeps two kinds of goods, whose amounts show once it is open.
class StockCellNode : public BaseCellNode {
protected:
    StockCellNode(int buildingId, float pictureScale, std::array<std::string_view, 2> icons);

    void showStock(std::string_view upper, std::string_view lower);

private:
    Node* m_captions;
    std::array<Label*, 2> m_amounts{};
};

class StorageCellNode : public StockCellNode {
public:
    StorageCellNode(int buildingId, float pictureScale);

private:
    void updateFigures() override;
};

class InvestitureCellNode : public StockCellNode {
public:
    InvestitureCellNode(int buildingId, float pictureScale);

private:
    void updateFigures() override;
};

/// The spirit hall: a bottle for each kind of spirit that the player has.
class SpiritCellNode : public BaseCellNode {
public:
    SpiritCellNode(int buildingId, float pictureScale);

private:
    struct Bottle {
        Sprite* fullGlow = nullptr;
        Sprite* liquid = nullptr;
        Label* level = nullptr;
        int band = 0;
    };

    void updateFigures() override;
    Bottle drawBottle(int kind);
    static void fillBottle(Bottle& bottle, const MetaInfo& spirit);

    std::map<int, Bottle> m_bottles;
};

/// The techniques of the two hills, and what each hill brings in a minute.
class StorageTecCellNode : public BaseCellNode {
public:
    StorageTecCellNode(int buildingId, float pictureScale);

private:
    struct Row {
        int kind = 0;
        Label* level = nullptr;
        Label* output = nullptr;
    };

    void updateFigures() override;

    std::vector<Row> m_rows;
};

} // namespace wuxia
