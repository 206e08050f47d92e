#pragma once

namespace engine {

// Makes the files written so far lasting where the platform keeps them apart from the storage the
// game sees. On the desktop a durable write (support::FileSystem::Move) is on the disk already, so
// there is nothing to do. In the browser the data directory lives in memory, mounted over IndexedDB
// by the page (web/driftwood-page.js): after new directory syncs it asks the page to copy the
// directory to IndexedDB; a failed copy is said on the browser's console and in the log, and tried
// again at the first call two seconds later, the files staying in memory meanwhile (the console says
// when a copy after a failure succeeds). Called at the end of every frame.
void KeepWrittenFiles();

}  // namespace engine
