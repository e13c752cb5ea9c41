package cpp.bridge.java;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/** A log of bounded size: a full file becomes "NAME.old", in place of the one before. */
final class LogFile {
    private static final int MAX_FILE_BYTES = 1 << 20;
    private static final int MAX_LINE_CHARS = 4096;

    private final File file;

    LogFile(File file) {
        this.file = file;
    }

    synchronized void write(String line) {
        String kept = line.length() > MAX_LINE_CHARS ? line.substring(0, MAX_LINE_CHARS) + "..." : line;
        byte[] bytes = (kept + "\n").getBytes(StandardCharsets.UTF_8);
        boolean full = file.length() + bytes.length > MAX_FILE_BYTES;
        if (full) file.renameTo(new File(file.getPath() + ".old"));
        try (OutputStream output = new FileOutputStream(file, !full)) {
            output.write(bytes);
        } catch (IOException error) {
            // A lost line must not disturb the game, and there is nowhere left to report it.
        }
    }
}
