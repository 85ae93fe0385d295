#pragma once
// What the close listener and the tests need beyond the controller's own operations.
class GameLogic;
class SaveFileWriter;

// Seconds of game time between two periodic saves: at most this much play is lost when
// the program is stopped without a goodbye.
inline constexpr float kPeriodicSaveSeconds = 10.0f;

// Waits for the save file being written, then finishes every save whose write is done:
// the stored keys of a good write are set, a failed write is logged. A save asked for
// during that write is taken then, with the state as it is now, and waited for too.
void FinishPendingSaves(GameLogic& logic);

// The save the close listener runs: the periodic save's work once (when its gate is open),
// waited for, and the stored settings flushed, since no later frame will do it.
void SaveOnClose(GameLogic& logic);

// The controller's save writer, made on first use (with the close listener that saves).
SaveFileWriter& SaveWriterOf(GameLogic& logic);

// The periodic save's gate: open once play has started or once the player has changed
// anything in the run (opened then for good). Without it a purchase, a switch or a result
// made before the start button was used would be lost at the next launch.
bool OpenSaveGateOnChange(GameLogic& logic);
