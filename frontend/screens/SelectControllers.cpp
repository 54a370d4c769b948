/*
 * Lets players assign controllers to the two teams by pushing icons sideways, then starts loading.
 * The four controller slots in g_MatchSetup are the shared state: Init fills or cleans them, stick
 * pushes in Update change them, and the icons slide to wherever the slots say they belong. Draw
 * only reads the slots, and colours an icon by how far it has slid. On a competition day the slots
 * come from the competition link and are handed back to it on confirm. Init must run first, since
 * it converts the column positions that the sliding and drawing use.
 */
#include "frontend/screens/SelectControllers.h"

#include "frontend/framework/ScreenRegistry.h"
#include "frontend/loading/GameLoading.h"
#include "frontend/screens/MainMenu.h"
#include "frontend/screens/SelectPitch.h"
#include "frontend/screens/SelectTeam.h"
#include "frontend/screens/SelectTraining.h"
#include "frontend/texts/MenuTextKeys.h"
#include "graphics/render/RenderHelpers.h"
#include "graphics/render/ScreenQuad.h"
#include "graphics/text/Font.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/ui/FrameBox.h"
#include "graphics/ui/ScrollList.h"
#include "net/NetClient.h"
#include "net/NetServer.h"
#include "net/NetSetupLink.h"
#include "platform/Random.h"
#include "shell/data/FolderLists.h"
#include "sim/teamfiles/TeamFile.h"
#include "shell/input/Controllers.h"
#include "shell/ini/IniFile.h"
#include "shell/session/NetRole.h"
#include "shell/settings/GameOptions.h"
#include "shell/settings/MatchSetup.h"
#include "shell/settings/MatchSetupStore.h"
#include "shell/sound/Sound.h"

#include <cmath>
#include <cstdio>

namespace {

// A stick reading must go beyond this value to count as a push; exactly 128 either way is ignored.
constexpr int kAxisThreshold = 128;
// An empty slot holds the computer's number, so clearing a slot and giving it to the computer are
// the same thing.
constexpr uint8_t kNoController = kComputerController;

uint8_t* Slots() { return g_MatchSetup.controllers; }

// A controller number that no present device has (as a signed byte, so that 254 and
// 255 stay) is dropped.
void ClearAbsentControllers()
{
    for (int slot = 0; slot < 4; ++slot) {
        // With two controllers present, 3 is dropped, while 254 reads as -2 and is left alone.
        const int8_t value = static_cast<int8_t>(Slots()[slot]);
        if (value >= 0 && value >= g_ControllerCount) Slots()[slot] = kNoController;
    }
}

bool IsSide(int controller, int side) { return Slots()[2 * side] == controller || Slots()[2 * side + 1] == controller; }

}  // namespace

Rgba SlotColour(int slot)
{
    static const Rgba kColours[5] = {
        {255, 3, 53, 255}, {70, 255, 3, 255}, {255, 246, 3, 255}, {3, 120, 255, 255}, {255, 255, 255, 255}};
    // Callers pass -1 to get the fifth, neutral entry; other numbers outside 0 to 3 give it too.
    return kColours[slot >= 0 && slot < 4 ? slot : 4];
}

SelectControllers::SelectControllers()
{
    live = 0;
    ownMusic = 0;
    backdrop = 5;
    g_ResumeMenu = kNetMenuControllers;
}

SelectControllers::~SelectControllers() { Release(); }

bool SelectControllers::Training() const { return g_MatchSetup.drill != kNoDrill; }

// The first two entries of columns are the edges of logo A, so kColumnA reads columns[2] and
// kColumnB columns[4]. The result is in device coordinates once Init has converted the array.
float SelectControllers::ColumnX(IconColumn column) const { return columns[2 + column]; }

// Spreads the icons evenly over 235 pixels starting at 100, with a gap before the first and after
// the last. One icon sits at 217.5; three sit at 158.75, 217.5 and 276.25.
float SelectControllers::IconTop(int icon, int iconCount) { return (icon + 1) * 235.0f / (iconCount + 1) + 100.0f; }

void SelectControllers::SetTeamName(int side)
{
    const uint8_t category = g_MatchSetup.category < 2 ? g_MatchSetup.category : 1;
    const uint8_t team = g_MatchSetup.teams[side];
    // The team number is checked against the count before the name table is read, as the stored
    // choice may lie beyond the list.
    const char* name = team < g_TeamCounts[category] ? g_TeamNames[category][team] : "";
    snprintf(nameTexts[side], sizeof nameTexts[side], "%s", name);
    TextObject& text = names[side];
    text.text = nameTexts[side];
    text.x = side == 0 ? 110.0f : 530.0f;
    text.y = 320;
    text.size = 25;
    text.colour = {250, 250, 250, 255};
    text.align = kAlignCentre;
    text.outline = 1;
    text.outlineWidth = 3;
    text.outlineDensity = 0.3f;
    // Only a name wider than 220 at size 25 gets the spacing of 3. Without a font the width is not
    // measured and the spacing stays 0.
    text.spacing = font && font->TextWidth(nameTexts[side], 25) > 220 ? 3.0f : 0.0f;
}

void SelectControllers::LoadLogo(int side)
{
    // The old logo is given back first, so this can be called again whenever the team changes. A
    // team beyond the list leaves the logo null.
    if (logos[side]) g_TextureManager.Release(logos[side]);
    logos[side] = nullptr;
    const uint8_t category = g_MatchSetup.category < 2 ? g_MatchSetup.category : 1;
    const uint8_t team = g_MatchSetup.teams[side];
    if (team >= g_TeamCounts[category]) return;
    char path[96];
    snprintf(path, sizeof path, "Team\\%s\\%s\\logo", CategoryFolder(category), g_TeamNames[category][team]);
    // The folder setting is shared by users of the texture manager, and Init points it at the icon
    // folder, so it is set again before this lookup.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "");
    logos[side] = g_TextureManager.Get(path, nullptr, false);
}

void SelectControllers::Init(Font* newFont, IniFile* texts)
{
    font = newFont;
    LoadTitle(texts, kSelectControllersSection, "TITLE");
    LoadHelpLines(texts, kSelectControllersSection);
    // The starting case is a plain match: both sides accept controllers, and one side holding a
    // controller is enough to start. The branches below narrow this.
    humanSides[0] = humanSides[1] = 1;
    sidesNeeded = 1;
    const bool competition = CompetitionDayRunning();
    if (!competition) {
        if (Training()) {
            for (int slot = 0; slot < 4; ++slot) Slots()[slot] = kNoController;
            // PushController refuses a side marked 0 here, which keeps controllers off the side
            // that shows the team list.
            humanSides[1] = 0;
            // The remainder is a valid venue index, and UnlockedVenueCount is at least 1, so the
            // division is never by zero.
            g_MatchSetup.arena = static_cast<uint8_t>(NextRandom() % UnlockedVenueCount());
        }
    } else {
        helpLines[2][0] = 0;
        const CompetitionLink& link = GetCompetitionLink();
        for (int side = 0; side < 2; ++side) {
            Slots()[2 * side] = Slots()[2 * side + 1] = kNoController;
            humanSides[side] = link.sideIsHuman && link.sideIsHuman(side) ? 1 : 0;
            // One byte carries both slots of a side, the first in the low four bits and the second
            // in the high four. 0x21 puts controller 1 in the first slot and 2 in the second;
            // without a callback, 0xFF stands for two empty slots.
            const uint8_t byte = link.sideControllers ? link.sideControllers(side) : 0xFF;
            if (humanSides[side] && byte != 15) {
                Slots()[2 * side] = static_cast<uint8_t>(byte & 15);
                Slots()[2 * side + 1] = static_cast<uint8_t>(byte >> 4);
            }
        }
        ClearAbsentControllers();
        // 15 marks an empty half of the byte, so it is cleared even if enough controllers were
        // present to make it a real number.
        for (int slot = 0; slot < 4; ++slot)
            if (Slots()[slot] == 15) Slots()[slot] = kNoController;
        // With two human sides, one controller cannot serve both teams. The pairs compare both
        // slots of A with both of B, and a shared number is cleared on both sides so that the
        // players choose again.
        if (humanSides[0] && humanSides[1]) {
            static const int kPairs[4][2] = {
                {kSlotA0, kSlotB0}, {kSlotA1, kSlotB0}, {kSlotA0, kSlotB1}, {kSlotA1, kSlotB1}};
            for (const auto& pair : kPairs) {
                if (Slots()[pair[0]] != kNoController && Slots()[pair[0]] == Slots()[pair[1]])
                    Slots()[pair[0]] = Slots()[pair[1]] = kNoController;
            }
            // Confirm then waits until both sides hold a controller.
            sidesNeeded = 2;
        }
    }
    // A controller kept from an earlier match that is no longer present is dropped.
    ClearAbsentControllers();
    // This frame is created on both paths, so Release takes it as the sign that Init has run.
    frames[0] = new FrameBox;
    frames[0]->SetTexture("frame1");
    frames[0]->Layout(45, 175, 175, 305, 80);
    if (!Training()) {
        frames[1] = new FrameBox;
        frames[1]->SetTexture("frame1");
        frames[1]->Layout(465, 175, 595, 305, 80);
    } else {
        // 255 means that neither category has teams. No list is built then, and the other methods
        // test teamList before using it.
        const uint8_t category = CategoryWithTeams(g_MatchSetup.category);
        if (category != 255) {
            g_MatchSetup.category = category;
            const uint8_t count = g_TeamCounts[category];
            teamList = new ScrollList;
            teamList->Init(count, count);
            teamList->Layout(430, 140, 595, 340, 80, 6);
            teamList->SetFont(font);
            for (int i = 0; i < count; ++i) teamList->SetEntryText(i, g_TeamNames[category][i]);
            // The stored team is brought into the list before the cursor, the logo and the name
            // are set from it.
            if (g_MatchSetup.teams[0] >= count) g_MatchSetup.teams[0] = 0;
            teamList->SetCursor(g_MatchSetup.teams[0]);
            teamList->Focus();
        }
    }
    // The icons are fetched before the logos, because LoadLogo changes the shared folder setting.
    g_TextureManager.folderCount = 1;
    g_TextureManager.SetFolder(0, "textures\\");
    iconTextures[0] = g_TextureManager.Get("key", nullptr, false);
    iconTextures[1] = g_TextureManager.Get("pad", nullptr, false);
    iconTextures[2] = g_TextureManager.Get("remoto", nullptr, false);
    LoadLogo(0);
    LoadLogo(1);
    SetTeamName(0);
    SetTeamName(1);
    // The positions are converted in place, so a second Init on the same object would convert them
    // twice.
    for (float& column : columns) column = VirtualToDeviceX(column);
    for (float& row : rows) row = VirtualToDeviceY(row);
    for (int icon = 0; icon < kControllerIconCount; ++icon) {
        iconX[icon] = ColumnX(kColumnMiddle);
        iconColours[icon] = SlotColour(-1);
    }
    for (int slot = 0; slot < 4; ++slot) {
        const uint8_t controller = Slots()[slot];
        // Only numbers of present local controllers pass this test. Their icons start under the
        // team they already belong to instead of sliding there on entry.
        if (controller < g_ControllerCount) {
            iconX[controller] = ColumnX(slot < 2 ? kColumnA : kColumnB);
            iconColours[controller] = SlotColour(slot);
        }
    }
    // Remote icons take the indices after the local ones, in slot order. With two local
    // controllers and remote players in slots 1 and 2, icon 2 belongs to slot 1 and icon 3 to slot
    // 2. Update and Draw walk the slots in the same order and must stay in step with this.
    int remote = g_ControllerCount;
    for (int slot = 0; slot < 4 && remote < kControllerIconCount; ++slot) {
        if (Slots()[slot] != kRemoteController) continue;
        iconX[remote] = ColumnX(slot < 2 ? kColumnA : kColumnB);
        iconColours[remote++] = SlotColour(slot);
    }
    // Twice the distance between neighbouring columns per second makes a move of one column last
    // half a second. It has to follow the conversion above.
    iconSpeed = 2.0f * (columns[3] - columns[2]);
}

IconColumn SelectControllers::TargetColumn(int controller, Rgba& colour) const
{
    IconColumn column = kColumnMiddle;
    colour = SlotColour(-1);
    // The search runs through all four slots, so the last match decides. A controller in no slot
    // keeps the middle column and the neutral colour set above.
    for (int slot = 0; slot < 4; ++slot) {
        if (Slots()[slot] != controller) continue;
        column = slot < 2 ? kColumnA : kColumnB;
        colour = SlotColour(slot);
    }
    return column;
}

void SelectControllers::PushController(int controller, int direction)
{
    // Pushing toward the other side first leaves the side the controller is on.
    const int away = direction < 0 ? 1 : 0;  // the side a push in this direction leaves
    // For a push to the right, away is side A and toward is side B. A controller on A is only
    // released by that push; it takes another one to join B.
    const int toward = direction < 0 ? 0 : 1;
    for (int player = 0; player < 2; ++player) {
        if (Slots()[2 * away + player] == controller) {
            Slots()[2 * away + player] = kNoController;
            NetReleaseControllerSlot(away, player);
            return;
        }
    }
    // A controller takes at most one slot on a side, and a side not played by a human takes none.
    if (IsSide(controller, toward) || !humanSides[toward]) return;
    if (Slots()[2 * toward] == kNoController) {
        Slots()[2 * toward] = static_cast<uint8_t>(controller);
        NetTakeControllerSlot(toward);
    } else if (Slots()[2 * toward + 1] == kNoController && !(toward == 0 && Training())) {
        Slots()[2 * toward + 1] = static_cast<uint8_t>(controller);
        NetTakeControllerSlot(toward);
    }
}

void SelectControllers::SlideIcon(int icon, float target, float dt)
{
    const float step = iconSpeed * dt;
    const float distance = target - iconX[icon];
    // Within one step the icon is set to exactly the target. Update compares the two for equality,
    // so without this snap an icon would never count as arrived.
    if (std::fabs(distance) <= step)
        iconX[icon] = target;
    else
        iconX[icon] += distance > 0 ? step : -step;
}

int SelectControllers::SidesHoldingControllers()
{
    // Controllers that have gone since they were assigned must not count toward the sides needed.
    // A side counts once, whether it holds one controller or two.
    ClearAbsentControllers();
    int sides = 0;
    for (int side = 0; side < 2; ++side)
        if (Slots()[2 * side] != kNoController || Slots()[2 * side + 1] != kNoController) ++sides;
    return sides;
}

MenuUpdateResult SelectControllers::Update(float dt, const MenuInput& input, SoundSource* click)
{
    if (teamList) {
        teamList->HandleInput(dt, input, dynamic_cast<Sound*>(click));
        // The name and logo are reloaded only when the cursor has moved to another team.
        if (teamList->GetCursor() != g_MatchSetup.teams[0]) {
            g_MatchSetup.teams[0] = teamList->GetCursor();
            SetTeamName(0);
            LoadLogo(0);
        }
    }
    for (int controller = 0; controller < g_ControllerCount && controller < kControllerIconCount; ++controller) {
        Rgba colour;
        const float target = ColumnX(TargetColumn(controller, colour));
        // The stick is read only once the icon has arrived. A stick held to one side therefore
        // moves the icon a column at a time, with the slide between two steps acting as the repeat
        // delay.
        if (iconX[controller] == target) {
            iconColours[controller] = colour;
            const int32_t x = g_Controllers[controller].x;
            if (x < -kAxisThreshold)
                PushController(controller, -1);
            else if (x > kAxisThreshold)
                PushController(controller, +1);
        } else {
            SlideIcon(controller, target, dt);
        }
    }
    int remote = g_ControllerCount;
    for (int slot = 0; slot < 4 && remote < kControllerIconCount; ++slot) {
        if (Slots()[slot] != kRemoteController) continue;
        iconColours[remote] = SlotColour(slot);
        SlideIcon(remote++, ColumnX(slot < 2 ? kColumnA : kColumnB), dt);
    }
    const bool competition = CompetitionDayRunning();
    if (input.confirm) {
        // The count also clears absent controllers, so it has to come before the slots are packed
        // or sent.
        if (SidesHoldingControllers() >= sidesNeeded) {
            if (competition) {
                const CompetitionLink& link = GetCompetitionLink();
                for (int side = 0; side < 2; ++side) {
                    if (!humanSides[side] || !link.setSideControllers) continue;
                    // This is the packing that Init undoes: slots 1 and 2 become 1 + 2 * 16 = 33,
                    // or 0x21.
                    const uint8_t low = Slots()[2 * side] & 15, high = Slots()[2 * side + 1] & 15;
                    link.setSideControllers(side, static_cast<uint8_t>(low + high * 16));
                }
            }
            // A peer that follows the host does not change the screen by itself. On a competition
            // day its slots have been handed over by this point.
            if (NetFollowsHost()) return MenuUpdateResult::Stay();
            if (g_NetRole == kNetRoleHost) g_NetServer.SendSelController();
            NetAnnounceStage(kNetMenuLoading);
            return new GameLoading;
        }
    } else if (input.back && !competition) {
        if (NetFollowsHost()) return MenuUpdateResult::Stay();
        NetAnnounceStage(kNetMenuPitch);
        if (Training()) return new SelectTraining;
        return new SelectPitch;
    } else if (input.answer == 1) {
        if (g_NetRole == kNetRoleHost)
            g_NetServer.Close();
        else if (g_NetRole == kNetRoleClient)
            g_NetClient.Close();
        return new MainMenu;
    }
    return MenuUpdateResult::Stay();
}

void SelectControllers::Tick(float dt)
{
    if (teamList) teamList->Animate(dt);
}

void SelectControllers::Draw(uint8_t alpha, Font* drawFont)
{
    for (int side = 0; side < 2; ++side) {
        // In a drill the team list takes the place of side B's frame, logo and name.
        if (side == 1 && Training()) {
            if (teamList) teamList->Draw(alpha);
            continue;
        }
        if (frames[side]) frames[side]->Draw(alpha);
        BindTexture(logos[side]);
        DrawTintedQuad(columns[side == 0 ? 0 : 5], rows[1], columns[side == 0 ? 1 : 6], rows[0], alpha, 255, 255, 255,
                       0, 0, 1, 1);
        names[side].colour.a = alpha;
        if (drawFont) drawFont->Queue(&names[side]);
    }
    // The total is needed before drawing, since IconTop spaces the icons by it. Remote slots count
    // only while a session is running.
    int iconCount = g_ControllerCount;
    if (g_NetRole == kNetRoleHost || g_NetRole == kNetRoleClient)
        for (int slot = 0; slot < 4; ++slot) iconCount += Slots()[slot] == kRemoteController ? 1 : 0;
    if (iconCount > kControllerIconCount) iconCount = kControllerIconCount;
    const float middle = ColumnX(kColumnMiddle);
    const float reach = ColumnX(kColumnB) - middle;
    for (int icon = 0; icon < iconCount; ++icon) {
        const float top = VirtualToDeviceY(IconTop(icon, iconCount));
        // t is 0 in the middle and 1 under either team, so the icon fades from white to its slot
        // colour as it slides. Halfway, a channel of 3 is drawn as 3 * 0.5 + 255 * 0.5 = 129.
        float t = reach != 0 ? std::fabs(iconX[icon] - middle) / reach : 0.0f;
        if (t > 1) t = 1;
        const Rgba& slot = iconColours[icon];
        auto blend = [t](uint8_t channel) { return static_cast<uint8_t>(channel * t + 255 * (1 - t)); };
        Texture* texture = icon >= g_ControllerCount                        ? iconTextures[2]
                           : g_ControllerKinds[icon] == kControllerKeyboard ? iconTextures[0]
                                                                            : iconTextures[1];
        BindTexture(texture);
        DrawTintedQuad(iconX[icon], top - iconSize, iconX[icon] + iconSize, top, alpha, blend(slot.r), blend(slot.g),
                       blend(slot.b), 0, 0, 1, 1);
    }
    // Each remote icon carries the name of the player who holds its slot.
    int remote = g_ControllerCount;
    for (int slot = 0; slot < 4 && remote < iconCount; ++slot) {
        if (Slots()[slot] != kRemoteController) continue;
        // The slot number splits into side and player: slot 3 is side 1, player 1.
        snprintf(remoteNameTexts[slot], sizeof remoteNameTexts[slot], "%s", NetSlotName(slot / 2, slot % 2).c_str());
        TextObject& text = remoteNames[slot];
        text.text = remoteNameTexts[slot];
        text.x = 320;
        // A single icon has its top at 217.5, which puts the name at 480 - 217.5 - 35 = 227.5. The
        // increment moves on to the next remote icon.
        text.y = 480.0f - IconTop(remote++, iconCount) - 35.0f;
        text.size = 25;
        text.colour = {250, 250, 250, alpha};
        text.align = kAlignCentre;
        text.outline = 0;
        if (drawFont) drawFont->Queue(&text);
    }
}

void SelectControllers::Release()
{
    // A drill draws its own venue and clears the places: only a match set-up is kept.
    if (frames[0] && !Training()) KeepMatchSetup();
    for (Texture*& logo : logos) {
        // Textures go back to the manager that handed them out, whereas the frames and the list
        // are owned and deleted here.
        if (logo) g_TextureManager.Release(logo);
        logo = nullptr;
    }
    for (FrameBox*& frame : frames) {
        delete frame;
        frame = nullptr;
    }
    delete teamList;
    teamList = nullptr;
    for (Texture*& texture : iconTextures) {
        if (texture) g_TextureManager.Release(texture);
        texture = nullptr;
    }
}
